#pragma once

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "foundation/debugger.h"
#include "foundation/engine_types.h"
#include "platform/core/enum_names.h"

/// A map that keeps its entries in the order they were added, and that may change while it is walked.
/// Keys are integers, named enumerations, texts or handles.
template <class Key, class Value>
class SuperDictionary {
 public:
  SuperDictionary() = default;
  /// The entries of another map, in that map's order.
  template <class Map>
  requires requires { typename Map::mapped_type; }
  explicit SuperDictionary(const Map& source) {
    for (const auto& [key, value] : source) Add(key, value);
  }

  int32_t Count() const { return static_cast<int32_t>(keys_.size()); }
  /// The live lists, in order.
  const std::vector<Key>& Keys() const { return keys_; }
  const std::vector<Value>& Values() const { return values_; }

  bool ContainsKey(const Key& key) const { return positions_.contains(key); }
  bool ContainsValue(const Value& value) const { return std::ranges::find(values_, value) != values_.end(); }
  /// Throws std::out_of_range for a missing key. The reference holds until the map changes.
  decltype(auto) Item(const Key& key) { return values_[positions_.at(key)]; }
  decltype(auto) Item(const Key& key) const { return values_[positions_.at(key)]; }
  /// A copy of the value, or the default value for a missing key.
  Value ValueOrDefault(const Key& key) const {
    const auto found = positions_.find(key);
    return found == positions_.end() ? Value{} : values_[found->second];
  }
  bool TryGetValue(const Key& key, Value& value) const {
    value = ValueOrDefault(key);
    return ContainsKey(key);
  }

  /// Throws std::out_of_range for a missing key.
  bool isLastOne(const Key& key) const { return positions_.at(key) + 1 == keys_.size(); }
  /// Throws std::out_of_range when the map is empty.
  Value LastValue() const { return values_.at(values_.size() - 1); }
  /// The default value when the map is empty.
  Value GetLastValue() const { return values_.empty() ? Value{} : values_.back(); }

  /// A key that is present is logged and keeps its value.
  void Add(Key key, Value value) {
    if (ContainsKey(key)) return Debugger::LogError("重复的Key!" + TextOf(key));
    SetItem(std::move(key), std::move(value));
  }
  /// Replaces the value in its place, or appends the entry.
  void SetItem(Key key, Value value) {
    const auto [entry, isNew] = positions_.try_emplace(key, keys_.size());
    if (isNew) {
      keys_.push_back(std::move(key));
      values_.push_back(std::move(value));
    } else {
      values_[entry->second] = std::move(value);
    }
  }
  /// False when the key is missing.
  bool Remove(const Key& key) {
    const auto found = positions_.find(key);
    if (found == positions_.end()) return false;
    const size_t position = found->second;
    positions_.erase(found);
    keys_.erase(keys_.begin() + position);
    values_.erase(values_.begin() + position);
    for (size_t later = position; later < keys_.size(); ++later) positions_[keys_[later]] = later;
    return true;
  }
  void Clear() {
    positions_.clear();
    keys_.clear();
    values_.clear();
  }

  /// Calls `action(key, value, position)`, or just `action(value)`, from the last position to the first.
  /// It may add entries, which are not visited, and remove any; removing an earlier one makes the walk
  /// meet an entry twice. It is handed copies, so keep large values behind a shared_ptr.
  template <class Visit>
  void NoGCForEach(Visit&& action) const {
    for (int32_t position = Count() - 1; position >= 0; --position) {
      if (position >= Count()) continue;
      const Value value = values_[position];
      if constexpr (std::is_invocable_v<Visit&, const Value&>) {
        action(value);
      } else {
        const Key key = keys_[position];
        action(key, value, position);
      }
    }
  }

 private:
  static constexpr bool kKeyIsHandle = requires(Key key) { key.Id(); };

  struct Hash {
    size_t operator()(const Key& key) const {
      if constexpr (kKeyIsHandle) {
        return key.Id().slot;
      } else {
        return std::hash<Key>{}(key);
      }
    }
  };

  static std::string TextOf(const Key& key) {
    if constexpr (kKeyIsHandle) {
      return key ? key->Name() : "null";
    } else if constexpr (platform::NamedEnum<Key>) {
      return platform::EnumName(key);
    } else {
      return fmt::format("{}", key);
    }
  }

  std::vector<Key> keys_;
  std::vector<Value> values_;
  std::unordered_map<Key, size_t, Hash> positions_;
};
