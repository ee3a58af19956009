/*
 * Keeps the settings in a map in memory, in one Store for the run that loads the file when it is
 * constructed. Getters only read; setters and deletions go through Change, which marks the store,
 * and Save writes the whole map only if it is marked.
 */
#include "platform/device/stored_settings.h"

#include <fmt/core.h>

#include <cmath>
#include <map>
#include <variant>

#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/core/per_run.h"
#include "platform/device/device.h"
#include "platform/net/http.h"
#include "platform/text/json.h"

namespace platform::StoredSettings {
namespace {

using Value = std::variant<int32_t, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

// The file holds one record for each kind of value. Keys and texts are percent-escaped in it, because
// the scripts may store bytes that JSON cannot hold.

std::string Serialize(const Values& values) {
  Json::Record integers, floats, texts;
  for (const auto& [plainKey, value] : values) {
    const std::string key = Http::Escape(plainKey);
    // A variant holds one alternative, so just one of these three tests succeeds for each entry.
    if (const auto* integer = std::get_if<int32_t>(&value)) integers.emplace_back(key, *integer);
    if (const auto* number = std::get_if<float>(&value)) floats.emplace_back(key, double{*number});
    if (const auto* text = std::get_if<std::string>(&value)) texts.emplace_back(key, Http::Escape(*text));
  }
  return Json(Json::Record{{"integers", integers}, {"floats", floats}, {"texts", texts}}).Dump();
}

Value ParseValue(const std::string& kind, const Json& value) {
  // The kind comes from the enclosing record, not from the look of the number: a 1 under "floats"
  // loads as a float.
  if (kind == "integers") return SaturateToInt32(value.AsInteger());
  if (kind == "floats") return static_cast<float>(value.AsNumber());
  if (kind == "texts") return Http::Unescape(value.AsText());
  throw JsonError("unknown kind of value \"" + kind + "\"");
}

Values Parse(std::string_view text) {
  Values values;
  const Json file = Json::Parse(text);
  for (const auto& [kind, entries] : file.AsRecord()) {
    for (const auto& [key, value] : entries.AsRecord()) values[Http::Unescape(key)] = ParseValue(kind, value);
  }
  return values;
}

/// On a device without a data folder the values last for the run only.
class Store {
 public:
  Store() {
    const std::filesystem::path& folder = Device::Profile().dataFolder;
    // The empty file_ left here is what tells Save that there is nowhere to write.
    if (folder.empty()) return;
    file_ = folder / "settings.json";
    try {
      // values_ is assigned only once the whole text has parsed, so one bad entry discards all of
      // them rather than leaving half. The store stays unmarked, and the corrupt file remains on
      // disk until a change is saved.
      if (const auto text = Files::Read(file_)) values_ = Parse(*text);
    } catch (const JsonError& error) {
      Log::Warning(fmt::format("The stored settings in {} are corrupt and start empty: {}", file_.string(),
                               error.what()));
    }
  }

  ~Store() {
    // An exception that left a destructor would terminate the program, so the last save runs
    // guarded.
    RunGuarded(Activity{"stored settings"}, [this] { Save(); });
  }

  const Values& Read() const { return values_; }

  Values& Change() {
    // Marked before the caller edits through the reference. Erasing an absent key or setting an
    // equal value counts as a change too.
    changed_ = true;
    return values_;
  }

  void Save() {
    if (changed_ && !file_.empty()) Files::Replace(file_, Serialize(values_));
    // Reached only if Replace did not throw; after a failure the changes stay marked and the next
    // Save tries again.
    changed_ = false;
  }

 private:
  std::filesystem::path file_;
  Values values_;
  bool changed_ = false;
};

template <class T>
T Get(std::string_view key, T fallback) {
  const Values& values = PerRun<Store>().Read();
  const auto entry = values.find(key);
  // A missing key and a value of another kind both give a null pointer. After SetInt("a", 1),
  // GetFloat("a", 0.5f) answers 0.5.
  const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
  return value ? *value : fallback;
}

void Set(std::string_view key, Value value) { PerRun<Store>().Change()[std::string(key)] = std::move(value); }

}  // namespace

bool HasKey(std::string_view key) { return PerRun<Store>().Read().contains(key); }
int32_t GetInt(std::string_view key, int32_t fallback) { return Get(key, fallback); }
float GetFloat(std::string_view key, float fallback) { return Get(key, fallback); }
std::string GetString(std::string_view key, std::string_view fallback) {
  // Converted so that T is deduced as std::string, which the variant holds, and not as
  // std::string_view.
  return Get(key, std::string(fallback));
}

void SetInt(std::string_view key, int32_t value) { Set(key, value); }

void SetFloat(std::string_view key, float value) {
  // JSON has no notation for infinity or NaN. The check comes before Set, so the earlier value
  // survives a refusal.
  if (!std::isfinite(value))
    throw std::invalid_argument(fmt::format("The setting \"{}\" must be finite", key));
  Set(key, value);
}

void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
void DeleteKey(std::string_view key) { PerRun<Store>().Change().erase(std::string(key)); }
void DeleteAll() { PerRun<Store>().Change().clear(); }
void Save() { PerRun<Store>().Save(); }

}  // namespace platform::StoredSettings
