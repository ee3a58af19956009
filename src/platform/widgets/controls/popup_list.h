#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/widgets/events/authored_calls.h"
#include "platform/widgets/events/pointer.h"

namespace platform {

class Atlas;
class Label;

/// A choice among texts. A click opens the rows below the node, in front of every panel; a click on a
/// row chooses it, and a press anywhere else closes them.
class PopupList : public Component, public PointerHandler {
 public:
  std::vector<std::string> items;
  /// Shows the value, and lends the rows its font, size and colour. The first label on or below the node
  /// when none is given.
  Handle<Label> label;
  /// The picture behind the rows.
  std::shared_ptr<Atlas> atlas;
  std::string backgroundSprite;
  /// At every choice and every SetValue, also of the same value.
  Event<std::string> onChange;
  /// Called once when the list is destroyed.
  Action DisposeLuaFunction;

  const std::string& Value() const { return value_; }
  void SetValue(std::string value);

  bool IsOpen() const { return static_cast<bool>(rows_); }
  void Open();
  void Close();

  void OnClick() override;
  void DeclareFields(Fields& fields) override;
  void OnEnabled() override { ShowValue(); }
  void OnFrameStep() override;
  void OnDisabled() override { Close(); }
  void OnDestroyed() override;

 private:
  void ShowValue();
  void AddRow(const std::string& item, Vec2 center, Vec2 size);

  AuthoredCalls changeCalls_;
  std::string value_;
  Handle<Node> rows_;
};

}  // namespace platform
