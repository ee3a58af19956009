#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "foundation/singleton.h"

/// A tree of plain values; by default none.
struct DataValue {
  /// Written with an item on each line.
  struct List {
    std::vector<DataValue> items;
  };
  /// Written on one line.
  struct Array {
    std::vector<DataValue> items;
  };
  struct Map {
    std::vector<std::pair<DataValue, DataValue>> entries;
  };
  struct Record {
    std::vector<std::pair<std::string, DataValue>> fields;
  };

  std::variant<std::monostate, bool, int64_t, float, double, std::string, List, Array, Map, Record> value;
};

/// Writes a value tree as a Lua table constructor that loads back to the same values. Lines end with
/// CR LF. `depth` is the indentation of a table's entries.
class Obj2Lua : public Singleton<Obj2Lua> {
 public:
  /// The template "luaMould" with the file name for its "{0}" and the table for its "{1}". Throws when
  /// there is no template.
  std::string ToLua(const std::string& fileName, const DataValue& value) const;
  /// A template from the project's data path; none when it is missing or empty.
  std::optional<std::string> GetMouldStr(const std::string& name) const;

  std::string GetField(const DataValue& value, int depth) const;
  /// A key as it stands before "=", given its Lua text.
  std::string GetDictKey(const std::string& key) const { return "[" + key + "]"; }
  std::string GetSpace(int n) const;

 private:
  std::string GetDictStr(const DataValue::Map& map, int depth) const;
  std::string GetRecordStr(const DataValue::Record& record, int depth) const;
  /// The braces around either of the next two.
  std::string GetArrayString(const std::string& items, int depth) const;
  std::string GetListString(const DataValue::List& list, int depth) const;
  std::string GetArrString(const DataValue::Array& array, int depth) const;
  std::string GetItems(const std::vector<DataValue>& items, int depth, std::string_view afterEach) const;
};
