#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

/// Malformed JSON, or a value of another kind than its reader expects.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A JSON value. Records keep the order of their members, and whole numbers keep all 64 bits.
class Json {
 public:
  using List = std::vector<Json>;
  using Record = std::vector<std::pair<std::string, Json>>;

  Json() = default;
  Json(bool value) : value_(value) {}
  Json(int32_t value) : value_(int64_t{value}) {}
  Json(int64_t value) : value_(value) {}
  Json(double value) : value_(value) {}
  Json(const char* value) : value_(std::string(value)) {}
  Json(std::string value) : value_(std::move(value)) {}
  Json(List value) : value_(std::move(value)) {}
  Json(Record value) : value_(std::move(value)) {}

  /// Throws JsonError with the line and column. Comments are allowed.
  static Json Parse(std::string_view text);
  /// Compact text.
  std::string Dump() const;

  bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }
  bool IsBool() const { return std::holds_alternative<bool>(value_); }
  bool IsInteger() const { return std::holds_alternative<int64_t>(value_); }
  bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(value_); }
  bool IsText() const { return std::holds_alternative<std::string>(value_); }
  bool IsList() const { return std::holds_alternative<List>(value_); }
  bool IsRecord() const { return std::holds_alternative<Record>(value_); }

  /// Each throws JsonError for a value of another kind.
  bool AsBool() const;
  int64_t AsInteger() const;
  double AsNumber() const;
  const std::string& AsText() const;
  const List& AsList() const;
  const Record& AsRecord() const;

  /// A record's member, or null when it has none of that name.
  const Json* Find(std::string_view name) const;

  /// Throws JsonError: "expected <what>, found <this value>".
  [[noreturn]] void Reject(std::string_view what) const;

 private:
  std::variant<std::monostate, bool, int64_t, double, std::string, List, Record> value_;
};

}  // namespace platform
