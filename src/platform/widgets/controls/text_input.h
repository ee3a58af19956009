#pragma once

#include <string>

#include "platform/widgets/events/authored_calls.h"
#include "platform/widgets/events/pointer.h"

namespace platform {

class Label;

/// One line of text that takes the keyboard while its node is selected. Typing adds and removes at the
/// end; Enter submits.
class TextInput : public Component, public PointerHandler {
 public:
  /// The first label on or below the node when none is given.
  Handle<Label> label;
  /// Shown while the value is empty and the input is not selected.
  std::string placeholder;
  /// In characters; 0 for no limit.
  int32_t characterLimit = 0;
  /// Shows a star for each character.
  bool isPassword = false;
  Event<std::string> onChange, onSubmit;

  const std::string& Value() const { return value_; }
  void SetValue(std::string value);
  bool IsSelected() const;
  void SetSelected(bool selected);

  void OnSelect(bool) override { Show(); }
  void DeclareFields(Fields& fields) override;
  void OnEnabled() override { Show(); }
  void OnFrameStep() override;
  void OnDisabled() override { SetSelected(false); }

 private:
  void Show();
  void Submit();

  AuthoredCalls changeCalls_, submitCalls_;
  std::string value_;
};

}  // namespace platform
