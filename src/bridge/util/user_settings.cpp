/*
 * Forwards reads and writes to the device's store under keys that GetKey builds. The user id is
 * read at each call, so the same key leads to another entry once the id changes. Values stored
 * before then stay under the old id.
 */
#include "bridge/util/user_settings.h"

#include <fmt/core.h>

#include "platform/device/stored_settings.h"
#include "resources/settings/app_const.h"

namespace Corvane::Util {

namespace Store = platform::StoredSettings;

std::string GetKey(std::string_view key) {
  return fmt::format("{}{}_{}", AppConst::AppPrefix, AppConst::UserId, key);
}

bool HasKey(std::string_view key) { return Store::HasKey(GetKey(key)); }
int32_t GetInt(std::string_view key, int32_t defaultValue) {
  return Store::GetInt(GetKey(key), defaultValue);
}
std::string GetString(std::string_view key, std::string_view defaultValue) {
  return Store::GetString(GetKey(key), defaultValue);
}
void SetInt(std::string_view key, int32_t value) { Store::SetInt(GetKey(key), value); }
void SetString(std::string_view key, std::string_view value) { Store::SetString(GetKey(key), value); }
void RemoveData(std::string_view key) { Store::DeleteKey(GetKey(key)); }

}  // namespace Corvane::Util
