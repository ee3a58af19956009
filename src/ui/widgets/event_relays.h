#pragma once

#include <string>

#include "foundation/engine_types.h"
#include "platform/widgets/events/pointer.h"

namespace platform {
class WidgetTween;
}

// Components that turn an event into one small action. Templates bind their methods by name.

/// Clicks play a tween forward and back in turn.
class PlayRotaAnim : public Component, public platform::PointerHandler {
 public:
  void OnClick() override;
  void DeclareFields(Fields& fields) override;

  Handle<platform::WidgetTween> tr;

 private:
  /// The next click plays forward.
  bool isPlay_ = true;
};

/// For a text input's change event.
class SetUIInputValue : public Component {
 public:
  /// Calls the script function, without arguments.
  void OnChangeValue() const;

  bool OnMessage(const platform::Message& message) override;
  void DeclareFields(Fields& fields) override;

  std::string functionName;
};

/// For a toggle's change event.
class ToggleActiveObj : public Component {
 public:
  void SetActiveObj(bool flag) { GetNode().SetActive(flag); }

  bool OnMessage(const platform::Message& message) override;
};

/// For the events of an animation clip.
class AnimatorNotify : public Component {
 public:
  /// "Module.Function" calls that script function, and "Module.Function;text" hands it the text. With more
  /// parts nothing is called.
  static void Notify(const std::string& text);

  bool OnMessage(const platform::Message& message) override;
};
