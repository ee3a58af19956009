/*
 * Turns a DataValue tree into Lua source and sets it into a template read from the project's data
 * path. ToLua loads the template and calls GetField, which picks a writer by the kind of value;
 * the container writers call GetField again with a depth one higher. The text is built up purely
 * from return values, so the object holds no state of its own.
 */
#include "bridge/devtools/obj2lua.h"

#include <fmt/core.h>

#include <cmath>

#include "bridge/devtools/file_manager.h"
#include "foundation/string_tools.h"
#include "platform/device/paths.h"
#include "platform/text/regex.h"
#include "platform/text/strings.h"

namespace {

const std::string kLineEnd = "\r\n";

std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  // The byte must be unsigned, or UTF-8 bytes above 127 would count as negative and be escaped as
  // control characters. Lua reads up to three decimal digits after a backslash, so the padding
  // keeps a following digit apart: byte 1 and then "2" become "\0012".
  for (const unsigned char byte : text) {
    if (byte == '"' || byte == '\\') quoted += '\\';
    quoted += byte < ' ' || byte == 127 ? fmt::format("\\{:03}", int{byte}) : std::string(1, byte);
  }
  return quoted + '"';
}

template <class T>
std::string RealText(T number) {
  // Lua has no literal for these values, so they are written as divisions that yield them. T stays
  // float for a float, which keeps the digits short: 0.1f prints as 0.1, not as its longer double
  // expansion.
  if (std::isnan(number)) return "0/0";
  if (std::isinf(number)) return number > 0 ? "1/0" : "-1/0";
  return fmt::format("{}", number);
}

bool IsLuaName(const std::string& name) {
  // The lookahead ends in \z, so just the whole word is refused: "end" fails, while "ending"
  // passes. A keyword written bare before "=" would be a syntax error in Lua.
  static const platform::Regex pattern(
      "^(?!(and|break|do|else|elseif|end|false|for|function|goto|if|in|local|nil|not|or|repeat|return|then|"
      "true|until|while)\\z)[A-Za-z_][A-Za-z0-9_]*\\z");
  return pattern.IsMatch(name);
}

bool IsNone(const DataValue& value) { return std::holds_alternative<std::monostate>(value.value); }

// Merges the lambdas into one overload set, so std::visit chooses by the type held, and a kind
// without a case does not compile.
template <class... Cases>
struct ByKind : Cases... {
  using Cases::operator()...;
};

}  // namespace

std::string Obj2Lua::ToLua(const std::string& fileName, const DataValue& value) const {
  const std::optional<std::string> mould = GetMouldStr("luaMould");
  // A missing and an empty template both arrive here as none, since ReadFileText gives empty text
  // for either.
  if (!mould) throw std::runtime_error("the template luaMould.txt is missing or empty");
  // The table goes in last, or a text such as "{2}" in the data would be taken for a placeholder.
  return platform::ReplaceAll(StringTools::Format(*mould, {fileName, "{1}"}), "{1}", GetField(value, 1));
}

std::optional<std::string> Obj2Lua::GetMouldStr(const std::string& name) const {
  namespace Paths = platform::Paths;
  const std::string path = Paths::ApplicationData() + "/GameScripts/Editor/Mould/Map2Lua/" + name + ".txt";
  const std::string text = EditorTools::FileManager::ReadFileText(Paths::ToHost(path));
  return text.empty() ? std::nullopt : std::optional(text);
}

std::string Obj2Lua::GetField(const DataValue& value, int depth) const {
  return std::visit(
      ByKind{[](std::monostate) { return std::string("nil"); },
             [](bool flag) { return std::string(flag ? "true" : "false"); },
             [](int64_t number) { return std::to_string(number); },
             [](std::floating_point auto number) { return RealText(number); },
             [](const std::string& text) { return Quoted(text); },
             [&](const DataValue::List& list) { return GetArrayString(GetListString(list, depth), depth); },
             [&](const DataValue::Array& array) { return GetArrayString(GetArrString(array, depth), depth); },
             [&](const DataValue::Map& map) { return GetDictStr(map, depth); },
             [&](const DataValue::Record& record) { return GetRecordStr(record, depth); }},
      value.value);
}

// A depth of zero or less gives no spaces. Without the test, a negative n would convert to a huge
// size.
std::string Obj2Lua::GetSpace(int n) const { return std::string(n > 0 ? size_t{4} * n : 0, ' '); }

std::string Obj2Lua::GetDictStr(const DataValue::Map& map, int depth) const {
  std::string text = "{" + kLineEnd;
  for (const auto& [key, value] : map.entries) {
    // Lua rejects nil as a key, and a nil value stores nothing, so such entries are left out.
    if (IsNone(key) || IsNone(value)) continue;
    text += GetSpace(depth) + GetDictKey(GetField(key, depth + 1)) + "=" + GetField(value, depth + 1);
    text += "," + kLineEnd;
  }
  return text + GetSpace(depth) + "}";
}

std::string Obj2Lua::GetRecordStr(const DataValue::Record& record, int depth) const {
  std::string text;
  for (const auto& [name, value] : record.fields) {
    // The comma goes before each entry but the first, so none follows the last. A name that is no
    // Lua identifier is written as a quoted key: "my key" becomes ["my key"].
    if (!text.empty()) text += "," + kLineEnd;
    text += GetSpace(depth) + (IsLuaName(name) ? name : GetDictKey(Quoted(name))) + "=" +
            GetField(value, depth + 1);
  }
  return GetArrayString(text, depth);
}

std::string Obj2Lua::GetArrayString(const std::string& items, int depth) const {
  // The closing brace lines up one level above the items: depth 1 puts it at column zero.
  return "{" + kLineEnd + items + kLineEnd + GetSpace(depth - 1) + "}";
}

std::string Obj2Lua::GetListString(const DataValue::List& list, int depth) const {
  return GetItems(list.items, depth, kLineEnd);
}

std::string Obj2Lua::GetArrString(const DataValue::Array& array, int depth) const {
  return GetItems(array.items, depth, "");
}

std::string Obj2Lua::GetItems(const std::vector<DataValue>& items, int depth,
                              std::string_view afterEach) const {
  std::string text;
  // Indices start at 1, as Lua's do, and are written out, so a none in the middle does not shift
  // later items. At depth 1 with nothing after each, 7 and 8 give "    [1] = 7,    [2] = 8".
  for (size_t i = 1; i <= items.size(); ++i) {
    text += fmt::format("{}[{}] = {}{}{}", GetSpace(depth), i, GetField(items[i - 1], depth + 1),
                        i < items.size() ? "," : "", afterEach);
  }
  return text;
}
