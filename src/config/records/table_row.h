#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/config_error.h"
#include "platform/core/math.h"

namespace platform {
class XmlNode;
}

/// One "item" of an XML table, read column by column. A required column that is absent or does not
/// read throws a ConfigError that names it.
class TableRow {
 public:
  /// The node must outlive the row.
  explicit TableRow(const platform::XmlNode& item) : item_(&item) {}

  bool Has(std::string_view column) const;
  /// As written; empty when absent.
  std::string Text(std::string_view column) const;

  int32_t Int(std::string_view column) const;
  float Float(std::string_view column) const;
  /// An integer; only 1 is true.
  bool Flag(std::string_view column) const { return Int(column) == 1; }
  /// From whole milliseconds.
  float Seconds(std::string_view column) const { return static_cast<float>(Int(column) * 0.001); }
  template <class Enumeration>
  Enumeration Enum(std::string_view column) const {
    return static_cast<Enumeration>(Int(column));
  }
  platform::Vec3 Vector(std::string_view column) const;
  /// One or more integers joined by ";".
  std::vector<int32_t> Ids(std::string_view column) const;
  /// The same, but an absent or empty column gives an empty list.
  std::vector<int32_t> OptionalIds(std::string_view column) const;

  /// A required column in a form of its own.
  template <class Reader>
  auto Read(std::string_view column, Reader&& read) const {
    return ReadingAt("column \"" + std::string(column) + "\"", [&] { return read(Required(column)); });
  }

 private:
  std::string_view Required(std::string_view column) const;

  const platform::XmlNode* item_;
};
