#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Keys and values that survive a restart, in "settings.json" of the persistent data path. A key holds
/// one value of one kind; reading it as another kind gives the fallback. A corrupt file starts empty
/// with a warning. Main thread only.
namespace platform::StoredSettings {

bool HasKey(std::string_view key);
int32_t GetInt(std::string_view key, int32_t fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int32_t value);
/// Throws std::invalid_argument for a value that is not finite.
void SetFloat(std::string_view key, float value);
/// Any bytes.
void SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Writes the changes now, and throws when it cannot. They are also written when the device loses
/// focus and when the run ends.
void Save();

}  // namespace platform::StoredSettings
