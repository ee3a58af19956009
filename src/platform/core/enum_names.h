#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares an `enum class` whose names are known at run time. Use it at namespace scope, and give
/// explicit values as decimal literals:
///
///     NAMED_ENUM(Side, NONE, LEFT = 5, RIGHT);
#define NAMED_ENUM(Type, ...)                                          \
  enum class Type : int32_t;                                           \
  constexpr const char* EnumDeclaration(Type) { return #__VA_ARGS__; } \
  enum class Type : int32_t { __VA_ARGS__ }

namespace platform {

template <class E>
concept NamedEnum = requires(E value) {
  EnumDeclaration(value);
};

struct EnumEntry {
  std::string_view name;
  int32_t value;
};

std::vector<EnumEntry> ParseEnumDeclaration(std::string_view declaration);

/// In the order of declaration.
template <NamedEnum E>
const std::vector<EnumEntry>& EnumEntries() {
  static const std::vector<EnumEntry> entries = ParseEnumDeclaration(EnumDeclaration(E{}));
  return entries;
}

/// The value's name, or its number when it has none.
template <NamedEnum E>
std::string EnumName(E value) {
  for (const EnumEntry& entry : EnumEntries<E>()) {
    if (entry.value == static_cast<int32_t>(value)) return std::string(entry.name);
  }
  return std::to_string(static_cast<int32_t>(value));
}

template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
  for (const EnumEntry& entry : EnumEntries<E>()) {
    if (entry.name == name) return static_cast<E>(entry.value);
  }
  return std::nullopt;
}

}  // namespace platform
