#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/assets/asset.h"

namespace platform {

/// A file as it stands: a table, a list, a script's byte code.
class TextAsset final : public Asset {
 public:
  static constexpr const char* kExtension = ".txt";

  explicit TextAsset(std::string bytes) : bytes_(std::move(bytes)) {}
  static std::shared_ptr<TextAsset> Decode(std::string_view bytes) {
    return std::make_shared<TextAsset>(std::string(bytes));
  }

  const std::string& Bytes() const { return bytes_; }
  /// The bytes without a leading byte-order mark.
  std::string Text() const { return bytes_.substr(bytes_.starts_with("\xEF\xBB\xBF") ? 3 : 0); }

 private:
  std::string bytes_;
};

}  // namespace platform
