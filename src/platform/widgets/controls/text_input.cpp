/*
 * Holds a line of text that the keyboard edits while its node is the selected one. Each frame,
 * typed text and a backspace are worked into a new text for SetValue, which filters and shortens
 * it and reports a change. The label is redrawn from the value, with a mark at its end while
 * selected.
 */
#include "platform/widgets/controls/text_input.h"

#include "platform/device/input.h"
#include "platform/scene/fields.h"
#include "platform/text/utf8.h"
#include "platform/widgets/events/event_camera.h"
#include "platform/widgets/label.h"

namespace platform {

void TextInput::SetValue(std::string value) {
  std::u32string characters = Utf8::Decode(value);
  // Line breaks, tabs and other codes below the space are dropped before the limit is applied, so
  // they use up none of it.
  std::erase_if(characters, [](char32_t code) { return code < ' '; });
  if (characterLimit > 0 && std::ssize(characters) > characterLimit) characters.resize(characterLimit);
  value = Utf8::Encode(characters);
  // Typing into a full input ends here, since the shortened text equals the old one.
  if (std::exchange(value_, value) == value) return;
  Show();
  onChange(value);
  if (!IsDestroyed()) MakeCalls(changeCalls_, GetNode(), value_);
}

bool TextInput::IsSelected() const { return EventCamera::Selected().Get() == &GetNode(); }

void TextInput::SetSelected(bool selected) {
  // An input that is not selected leaves the selection alone, so disabling it does not deselect
  // another node.
  if (selected != IsSelected()) EventCamera::Select(selected ? &GetNode() : nullptr);
}

void TextInput::DeclareFields(Fields& fields) {
  fields("value", value_)("label", label)("placeholder", placeholder)("characterLimit", characterLimit);
  fields("password", isPassword)("onChange", changeCalls_)("onSubmit", submitCalls_);
}

void TextInput::OnFrameStep() {
  if (!IsSelected()) return;
  const bool erases = Input::WasPressed(Key::Backspace);
  if (erases || !Input::TypedText().empty()) {
    std::u32string characters = Utf8::Decode(value_ + Input::TypedText());
    // Backspace acts after the typed text: "ab" with a typed "c" in the same frame stays "ab".
    if (erases && !characters.empty()) characters.pop_back();
    SetValue(Utf8::Encode(characters));
  }
  // A listener of SetValue may have switched the input off or destroyed it.
  if (IsLive() && Input::WasPressed(Key::Return)) Submit();
}

void TextInput::Show() {
  if (!label) label = GetNode().GetInChildren<Label>(Inactive::Include);
  if (!label) return;
  std::string shown = isPassword ? std::string(Utf8::Decode(value_).size(), '*') : value_;
  if (IsEnabled() && IsSelected()) shown += '|';
  // What the player types is never markup.
  label->SetReadsTags(shown.empty());
  label->SetExtText(shown.empty() ? placeholder : shown);
}

void TextInput::Submit() {
  // Deselecting comes first, so a listener that selects a node keeps its choice.
  SetSelected(false);
  onSubmit(value_);
  if (!IsDestroyed()) MakeCalls(submitCalls_, GetNode(), value_);
}

}  // namespace platform
