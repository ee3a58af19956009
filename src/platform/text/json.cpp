#include "platform/text/json.h"

#include <nlohmann/json.hpp>

namespace platform {
namespace {

using Document = nlohmann::ordered_json;

/// Readers recurse, so depth is bounded here once.
constexpr int kDeepestNesting = 200;
constexpr size_t kLongestQuote = 60;

Json FromDocument(const Document& document) {
  if (document.is_boolean()) return document.get<bool>();
  // Must precede the integer case, which is also true of unsigned numbers: 9223372036854775808
  // does not fit int64_t, so it becomes a double at the cost of some precision.
  if (document.is_number_unsigned() && document.get<uint64_t>() > INT64_MAX) return document.get<double>();
  if (document.is_number_integer()) return document.get<int64_t>();
  if (document.is_number()) return document.get<double>();
  if (document.is_string()) return document.get<std::string>();
  if (document.is_array()) {
    Json::List list;
    for (const Document& item : document) list.push_back(FromDocument(item));
    return list;
  }
  if (!document.is_object()) return {};
  Json::Record record;
  for (const auto& member : document.items()) record.emplace_back(member.key(), FromDocument(member.value()));
  return record;
}

Document ToDocument(const Json& json) {
  if (json.IsBool()) return json.AsBool();
  // Integers count as numbers too, so they are tested first; otherwise 3 would be written as 3.0.
  if (json.IsInteger()) return json.AsInteger();
  if (json.IsNumber()) return json.AsNumber();
  if (json.IsText()) return json.AsText();
  if (json.IsList()) {
    Document list = Document::array();
    for (const Json& item : json.AsList()) list.push_back(ToDocument(item));
    return list;
  }
  if (!json.IsRecord()) return nullptr;
  Document record = Document::object();
  // If a record holds a name twice, the later value replaces the earlier.
  for (const auto& [name, value] : json.AsRecord()) record[name] = ToDocument(value);
  return record;
}

bool CheckDepth(int depth, Document::parse_event_t, Document&) {
  // Returning false would merely drop this part of the document, so a throw ends the parse.
  if (depth > kDeepestNesting) throw JsonError("nested too deeply");
  return true;
}

}  // namespace

Json Json::Parse(std::string_view text) {
  try {
    // The two flags let the parser throw on faults and skip comments in the text.
    return FromDocument(Document::parse(text, CheckDepth, true, true));
  } catch (const Document::exception& error) {
    // The message starts with an error code in brackets, which means nothing to an author.
    const std::string_view message = error.what();
    throw JsonError(std::string(message.substr(message.find("] ") + 2)));
  }
}

std::string Json::Dump() const {
  // Compact, on one line. Invalid UTF-8 is replaced rather than thrown on, so that Reject can
  // quote any text.
  return ToDocument(*this).dump(-1, ' ', false, Document::error_handler_t::replace);
}

bool Json::AsBool() const {
  if (!IsBool()) Reject("true or false");
  return std::get<bool>(value_);
}

int64_t Json::AsInteger() const {
  if (!IsInteger()) Reject("a whole number");
  return std::get<int64_t>(value_);
}

double Json::AsNumber() const {
  if (!IsNumber()) Reject("a number");
  // Accepts whole numbers as well; beyond 2^53 the conversion may round them.
  return IsInteger() ? static_cast<double>(AsInteger()) : std::get<double>(value_);
}

const std::string& Json::AsText() const {
  if (!IsText()) Reject("a text");
  return std::get<std::string>(value_);
}

const Json::List& Json::AsList() const {
  if (!IsList()) Reject("a list");
  return std::get<List>(value_);
}

const Json::Record& Json::AsRecord() const {
  if (!IsRecord()) Reject("a record");
  return std::get<Record>(value_);
}

const Json* Json::Find(std::string_view name) const {
  // A linear search in which the first match wins. The pointer goes into this record, and a value
  // that is no record is rejected.
  for (const auto& member : AsRecord()) {
    if (member.first == name) return &member.second;
  }
  return nullptr;
}

void Json::Reject(std::string_view what) const {
  std::string found = Dump();
  if (found.size() > kLongestQuote) found = found.substr(0, kLongestQuote) + "...";
  throw JsonError("expected " + std::string(what) + ", found " + found);
}

}  // namespace platform
