/*
 * Stores a note's body and turns it into text. The constructor goes through SetBody, so a literal
 * is converted whichever way it arrives, and ToString builds on BodyText.
 */
#include "foundation/hub/notification.h"

#include <fmt/core.h>

#include <cstdint>

#include "platform/core/object.h"

namespace Game::FrameWork::Core {

Notification::Notification(std::string type, std::any body) : type_(std::move(type)) {
  SetBody(std::move(body));
}

void Notification::SetBody(std::any body) {
  // A literal passed as std::any is held as a bare pointer, which BodyAs<std::string> would not
  // find.
  const auto* literal = std::any_cast<const char*>(&body);
  body_ = literal ? std::any(std::string(*literal)) : std::move(body);
}

std::optional<std::string> Notification::BodyText() const {
  // any_cast matches the exact type and converts nothing, so each number type needs its own test;
  // a uint32_t body gives none.
  if (const auto* text = BodyAs<std::string>()) return *text;
  if (const auto* flag = BodyAs<bool>()) return *flag ? "True" : "False";
  if (const auto* number = BodyAs<double>()) return fmt::format("{}", *number);
  if (const auto* number = BodyAs<float>()) return fmt::format("{}", *number);
  if (const auto* number = BodyAs<int32_t>()) return std::to_string(*number);
  if (const auto* number = BodyAs<int64_t>()) return std::to_string(*number);
  return std::nullopt;
}

std::string Notification::ToString() const {
  // A body without a text form shows its class name, and a missing body shows "null".
  const std::string body =
      body_.has_value() ? BodyText().value_or(platform::ClassName(body_.type())) : "null";
  return fmt::format("Notification Type: {}\nBody:{}", type_, body);
}

}  // namespace Game::FrameWork::Core
