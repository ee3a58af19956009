/*
 * Turns loosely typed script values into checked numbers and offers text tests, bit helpers,
 * digests and Base64. The rounding functions share one path: NumberOf reads the value as a double,
 * the caller rounds it, and Narrow checks the range before the cast. Failures surface as
 * exceptions, so a script gets no silently clipped number from that path.
 */
#include "bridge/util/conversions.h"

#include <cmath>

#include "foundation/common.h"
#include "foundation/debugger.h"
#include "foundation/my_tools.h"
#include "foundation/script_uint64.h"
#include "platform/core/numbers.h"
#include "platform/core/random.h"
#include "platform/device/paths.h"
#include "platform/text/base64.h"
#include "platform/text/digest.h"
#include "platform/text/regex.h"

namespace Corvane::Util {
namespace {

// A flag counts as 1 or 0. Text must parse as a number; nil, tables and other kinds throw.
double NumberOf(const LuaValue& o) {
  if (o.IsNumber()) return o.AsNumber();
  if (o.IsBool()) return o.AsBool();
  if (const auto parsed = o.IsText() ? platform::ParseNumber<double>(o.AsText()) : std::nullopt)
    return *parsed;
  throw std::invalid_argument(fmt::format("{} is not a number", o.ToString()));
}

template <class T>
T Narrow(double whole) {
  // The lowest value is a power of two and exact as a double, while the highest 64-bit value is
  // not. The upper bound is therefore its negation, excluded: for 32 bits 2147483647 passes and
  // 2147483648 throws. NaN fails both comparisons and throws too.
  constexpr double kLowest = std::numeric_limits<T>::min();
  if (whole >= kLowest && whole < -kLowest) return static_cast<T>(whole);
  throw std::overflow_error(fmt::format("{} does not fit into {} bits", whole, 8 * sizeof(T)));
}

}  // namespace

// The rounding comes before the range check, so 2147483647.4 still fits. 2.5 gives 2 and 3.5 gives
// 4.
int32_t Int(const LuaValue& o) { return Narrow<int32_t>(std::nearbyint(NumberOf(o))); }
int32_t Ceiling(const LuaValue& o) { return Narrow<int32_t>(std::ceil(NumberOf(o))); }
int32_t Floor(const LuaValue& o) { return Narrow<int32_t>(std::floor(NumberOf(o))); }

int64_t Long(const LuaValue& o) {
  // A text can hold more digits than a double.
  const auto exact = o.IsText() ? platform::ParseNumber<int64_t>(o.AsText()) : std::nullopt;
  // The text "9007199254740993" stays exact here; as a double it would end in 2. Other values take
  // the rounding path.
  return exact ? *exact : Narrow<int64_t>(std::nearbyint(NumberOf(o)));
}

float Float(const LuaValue& o) {
  const double number = NumberOf(o);
  if (std::abs(number) > std::numeric_limits<float>::max()) {
    throw std::overflow_error(fmt::format("{} does not fit into a float", number));
  }
  // 1.236 becomes 123.6, then 124, then 1.24. The product is a double, so even the largest float
  // does not overflow.
  return static_cast<float>(std::nearbyint(static_cast<float>(number) * 100.0) / 100);
}

int64_t ToLong(int64_t num) {
  Debugger::LogWarning("num==>{0}", num);
  return platform::WrapAdd<int64_t>(num, 2);
}

int32_t Random(int32_t min, int32_t max) { return platform::Random().Range(min, max); }
float Random(float min, float max) { return platform::Random().Range(min, max); }

bool IsNumeric(std::string_view str) {
  static const platform::Regex numberCharacters(R"(\p{N}+)");
  // Find may stop at a part of the text, so the comparison demands that the run covers it all:
  // "12a" yields "12" and fails.
  const auto match = numberCharacters.Find(str);
  return match && match->Text() == str;
}

bool IsNumber(std::string_view strNumber) {
  return strNumber.find_first_not_of("0123456789") == strNumber.npos;
}

bool CheckIntValue(int32_t value, int32_t index) { return MyTools::CheckIntValue(value, index); }
int32_t ChangeIntValue(int32_t value, int32_t index) {
  return MyTools::BinNumberBitValue(value, index, true);
}

float ClacMyUnit64PercentValue(const LuaTable& value1, const LuaTable& value2) {
  const uint64_t part = MyTools::ConvertMyUnit64ToUnit64(value1);
  const uint64_t whole = MyTools::ConvertMyUnit64ToUnit64(value2);
  // Both sides become floats before the division, which would otherwise drop the fraction: 1 and 4
  // give 0.25.
  return whole == 0 ? 0 : static_cast<float>(part) / static_cast<float>(whole);
}

// Without a "_" rfind gives npos, and adding 1 wraps it to 0, which keeps the whole text.
std::string Uid(std::string_view uid) { return std::string(uid.substr(uid.rfind('_') + 1)); }

int32_t GetSceneID(std::string_view _guid) {
  Debugger::Log("_guid==={0}", _guid);
  const auto guid = platform::ParseNumber<int64_t>(_guid);
  if (!guid) throw std::invalid_argument(fmt::format("the guid {} is not a whole number", _guid));
  // The division drops the remainder, so guids with the same quotient share a scene.
  const auto sceneId = static_cast<int32_t>(*guid / Common::NpcDividendNum);
  Debugger::Log("sceneId==={0}", sceneId);
  return sceneId;
}

std::string HashToMD5Hex(std::string_view sourceStr) { return platform::Md5Hex(sourceStr); }

std::string md5file(const std::string& file) {
  try {
    return platform::Md5HexOfFile(platform::Paths::ToHost(file));
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("md5file() fail, error:{}", error.what()));
  }
}

std::string Encode(std::string_view message) { return platform::Base64::Encode(message); }

std::string Decode(std::string_view message) {
  std::optional<std::string> bytes = platform::Base64::Decode(message);
  if (!bytes) throw std::invalid_argument("the text is not Base64");
  return std::move(*bytes);
}

}  // namespace Corvane::Util
