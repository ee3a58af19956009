/*
 * Carries 64-bit values and unique ids into and out of script tables as two 32-bit halves. Text
 * goes through ParseHalves and then into a new table; numbers are split by SetUnit64, and
 * ConvertMyUnit64ToUnit64 puts a pair together again.
 */
#include "foundation/script_uint64.h"

#include <stdexcept>

#include "platform/core/numbers.h"
#include "platform/lua/value.h"
#include "platform/text/strings.h"

namespace MyTools {
namespace {

using platform::lua::Table;

constexpr char kHigh[] = "hiUint", kLow[] = "lowUint";

uint32_t ReadHalf(const Table& pair, const char* key) {
  const auto half = pair.Require<double>(key);
  // The negated test also turns away NaN, for which both comparisons are false. The cast below
  // then drops a fraction, so 1.5 is read as 1.
  if (!(half >= 0 && half <= UINT32_MAX))
    throw std::out_of_range(std::string(key) + " does not fit 32 unsigned bits");
  return static_cast<uint32_t>(half);
}

/// The two halves, each an unsigned 32-bit decimal number. Parts after the second are not read.
std::array<uint32_t, 2> ParseHalves(std::string_view guid) {
  const auto parts = platform::Split(guid, '_');
  const auto high = platform::ParseNumber<uint32_t>(parts[0]);
  // A missing second part becomes an empty optional and fails like an unreadable one.
  const auto low = parts.size() > 1 ? platform::ParseNumber<uint32_t>(parts[1]) : std::nullopt;
  if (!high || !low) throw std::invalid_argument("\"" + std::string(guid) + "\" is not a unique id");
  return {*high, *low};
}

}  // namespace

uint64_t ConvertMyUnit64ToUnit64(const Table& value) {
  return ConvertToUInt64(ReadHalf(value, kHigh), ReadHalf(value, kLow));
}

void SetUnit64(const Table& pair, uint64_t num) {
  const auto [low, high] = ConvertUInt64To32Ary(num);
  pair.Set(kHigh, static_cast<double>(high)).Set(kLow, static_cast<double>(low));
}

bool IsUnit64Text(std::string_view text) {
  const auto parts = platform::Split(text, '_');
  return parts.size() == 2 && platform::ParseNumber<uint32_t>(parts[0]) &&
         platform::ParseNumber<uint32_t>(parts[1]);
}

void AddUnit64FromString(const Table& table, std::string_view key, std::string_view data) {
  // Parsing comes before NewTable, so a text that throws leaves the table as it was.
  const auto [high, low] = ParseHalves(data);
  SetUnit64(table.NewTable(key), ConvertToUInt64(high, low));
}

void AddUnit64FromString(const Table& table, int32_t key, std::string_view data) {
  const auto [high, low] = ParseHalves(data);
  table.NewTable(key).Set(kHigh, static_cast<int32_t>(high)).Set(kLow, static_cast<int32_t>(low));
}

void AddUnit64FormLong(const Table& table, std::string_view key, int32_t data) {
  // Widening keeps the sign, so -1 is stored as two halves of 4294967295.
  SetUnit64(table.NewTable(key), static_cast<uint64_t>(int64_t{data}));
}

}  // namespace MyTools
