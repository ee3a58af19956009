#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace platform::lua {
class Table;
}

/// A script number cannot hold 64 bits, so such a value travels as a table of its two halves, "hiUint"
/// and "lowUint". A unique id "high_low" travels the same way.
namespace MyTools {

constexpr uint64_t ConvertToUInt64(uint32_t hiValue, uint32_t lowValue) {
  return uint64_t{hiValue} << 32 | lowValue;
}
/// The low half first.
constexpr std::array<uint32_t, 2> ConvertUInt64To32Ary(uint64_t num) {
  return {static_cast<uint32_t>(num), static_cast<uint32_t>(num >> 32)};
}

/// Throws unless both halves are there and fit 32 unsigned bits.
uint64_t ConvertMyUnit64ToUnit64(const platform::lua::Table& value);
/// Stores both halves in the table.
void SetUnit64(const platform::lua::Table& pair, uint64_t num);

/// Whether the text is a unique id: two unsigned 32-bit decimal numbers joined by "_", and nothing more.
bool IsUnit64Text(std::string_view text);
/// Each stores a new pair under the key. A text that is no unique id throws and stores nothing.
void AddUnit64FromString(const platform::lua::Table& table, std::string_view key, std::string_view data);
/// In a list the halves are signed numbers: each keeps its 32 bits, so 3000000000 is stored as -1294967296.
void AddUnit64FromString(const platform::lua::Table& table, int32_t key, std::string_view data);
void AddUnit64FormLong(const platform::lua::Table& table, std::string_view key, int32_t data);

}  // namespace MyTools
