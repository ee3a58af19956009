#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The scripts' stored settings. Each user who logs in has keys of their own.
namespace Corvane::Util {

/// "velquorin_<user id>_<key>", which the others below store under.
std::string GetKey(std::string_view key);

bool HasKey(std::string_view key);
int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
std::string GetString(std::string_view key, std::string_view defaultValue = {});
void SetInt(std::string_view key, int32_t value);
void SetString(std::string_view key, std::string_view value);
void RemoveData(std::string_view key);

}  // namespace Corvane::Util
