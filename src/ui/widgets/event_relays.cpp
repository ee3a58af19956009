/*
 * Passes a click or a named message on to one action: playing a tween, switching the node on or
 * off, or calling a script function. The message handlers return false, having done nothing, when
 * the name or the type of the argument does not fit.
 */
#include "ui/widgets/event_relays.h"

#include "bridge/util/script_calls.h"
#include "platform/text/strings.h"
#include "platform/widgets/tweens/widget_tween.h"

using platform::Message;
namespace Util = Corvane::Util;

void PlayRotaAnim::DeclareFields(Fields& fields) { fields("tr", tr); }

void PlayRotaAnim::OnClick() {
  if (tr) tr->Play(isPlay_);
  // Turns over even when there is no tween to play.
  isPlay_ = !isPlay_;
}

void SetUIInputValue::DeclareFields(Fields& fields) { fields("functionName", functionName); }

void SetUIInputValue::OnChangeValue() const { Util::CallMethodFullName(functionName); }

bool SetUIInputValue::OnMessage(const Message& message) {
  if (message.name != "OnChangeValue") return false;
  OnChangeValue();
  return true;
}

bool ToggleActiveObj::OnMessage(const Message& message) {
  const bool* flag = std::get_if<bool>(&message.argument);
  if (message.name != "SetActiveObj" || !flag) return false;
  SetActiveObj(*flag);
  return true;
}

void AnimatorNotify::Notify(const std::string& text) {
  const auto parts = platform::Split(text, ';');
  // The text after the semicolon cannot hold another one: "M.F;a;b" splits into three parts and
  // matches neither line.
  if (parts.size() == 1) Util::CallFuncNoRetNoArgs(parts[0]);
  if (parts.size() == 2) Util::CallMethodFullName(parts[0], parts[1]);
}

bool AnimatorNotify::OnMessage(const Message& message) {
  const std::string* text = std::get_if<std::string>(&message.argument);
  if (message.name != "Notify" || !text) return false;
  Notify(*text);
  return true;
}
