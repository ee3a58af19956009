#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "bridge/script/lua_types.h"
#include "resources/digests.h"

/// Numbers, digests and encodings for the scripts.
namespace Corvane::Util {

// These take a number, a numeric text or a flag, and throw for anything else and for a result that does
// not fit. Halves go to the even neighbour.

int32_t Int(const LuaValue& o);
int64_t Long(const LuaValue& o);
/// Rounded to two decimals.
float Float(const LuaValue& o);
int32_t Ceiling(const LuaValue& o);
int32_t Floor(const LuaValue& o);

/// Logs the number and answers it plus 2; scripts use it to try 64-bit values out.
int64_t ToLong(int64_t num);

/// `max` is excluded for whole numbers and included for floats.
int32_t Random(int32_t min, int32_t max);
float Random(float min, float max);

/// Not empty, and number characters of any script only.
bool IsNumeric(std::string_view str);
/// Nothing but "0" to "9"; true for the empty text.
bool IsNumber(std::string_view strNumber);

/// The bit index is taken modulo 32.
bool CheckIntValue(int32_t value, int32_t index);
int32_t ChangeIntValue(int32_t value, int32_t index);

/// The quotient of two {hiUint, lowUint} pairs; 0 when the second is 0.
float ClacMyUnit64PercentValue(const LuaTable& value1, const LuaTable& value2);

/// What follows the last "_"; the whole text when there is none.
std::string Uid(std::string_view uid);
/// Throws for a guid that is not a whole number.
int32_t GetSceneID(std::string_view _guid);

using Brenvo::Compression::Tools::Util::Encryptmd5;
/// Lower-case digits.
std::string HashToMD5Hex(std::string_view sourceStr);
inline constexpr auto md5 = HashToMD5Hex;
std::string md5file(const std::string& file);

/// Base64. Decode throws for a text that is none.
std::string Encode(std::string_view message);
std::string Decode(std::string_view message);

}  // namespace Corvane::Util
