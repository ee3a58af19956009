#pragma once

#include <any>
#include <optional>
#include <string>

namespace Game::FrameWork::Core {

/// A note: a name, and any value or none as its body. A text body is a std::string; from the scripts
/// a flag arrives as bool, a number as double and a table as the script table.
class Notification {
 public:
  explicit Notification(std::string type, std::any body = {});

  const std::string& Type() const { return type_; }
  void SetType(std::string type) { type_ = std::move(type); }
  const std::any& Body() const { return body_; }
  /// A string literal is stored as a std::string.
  void SetBody(std::any body);

  /// The body when it is a T, else null.
  template <class T>
  const T* BodyAs() const {
    return std::any_cast<T>(&body_);
  }
  /// A text, number or flag body as text; none for any other body.
  std::optional<std::string> BodyText() const;

  std::string ToString() const;

 private:
  std::string type_;
  std::any body_;
};

}  // namespace Game::FrameWork::Core

using Game::FrameWork::Core::Notification;

/// What the download worker hands to the main thread to be sent as a note.
struct NotiData {
  std::string evName;
  std::any evParam;
};
