#pragma once

#include <concepts>
#include <limits>
#include <map>
#include <optional>
#include <type_traits>
#include <vector>

#include "platform/core/enum_names.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/lua/stack.h"

namespace platform::lua {

template <class T>
bool IsInstanceOf(const Object& object) {
  return dynamic_cast<const T*>(&object) != nullptr;
}
template <>
inline bool IsInstanceOf<Object>(const Object&) {
  return true;
}

template <class T>
inline constexpr stack::NativeType kNativeType{typeid(T), nullptr};
template <std::derived_from<Object> T>
inline constexpr stack::NativeType kNativeType<T>{typeid(T), &IsInstanceOf<T>};

/// How a C++ type crosses to and from the scripts. Specialise it for a type with a form of its own.
///
/// | C++                              | script                                     | nil is read as |
/// |----------------------------------|--------------------------------------------|----------------|
/// | bool, numbers, enumerations      | the same; past 2^53 a decimal text         | an error       |
/// | std::string, std::string_view    | a text or bytes; a number is taken too     | an error       |
/// | Vec2, Vec3, Vec4, Quat, Color... | a table of named numbers                   | an error       |
/// | vector, map                      | a table, copied                            | an error       |
/// | optional                         | the value or nil                           | none           |
/// | T& of an Object                  | the object, as its nearest bound class     | an error       |
/// | Handle, T*, shared_ptr of one    | the same                                   | empty          |
/// | T, T&, shared_ptr of other class | an instance; T and T& are pushed as a copy | an error       |
/// | Table, Function, std::function   | a table, a function                        | empty          |
/// | Value                            | anything                                   | nil            |
///
/// A destroyed object is pushed as nil, and reading one is an error. `Matches` picks among overloads,
/// so it is stricter than `Read`.
template <class T>
struct Convert {
  static_assert(std::is_class_v<T>, "this type has no script form");

  static void Push(lua_State* lua, const T& value) {
    stack::PushShared(lua, std::make_shared<T>(value), typeid(T));
  }
  static T& Read(lua_State* lua, int index) {
    return *static_cast<T*>(stack::ReadShared(lua, index, kNativeType<T>, nullptr));
  }
  static bool Matches(lua_State* lua, int index) { return stack::IsInstance(lua, index, kNativeType<T>); }
};

template <class T>
using ConvertOf = Convert<std::remove_cvref_t<T>>;

template <Kind kind>
struct MatchesKind {
  static bool Matches(lua_State* lua, int index) { return stack::KindAt(lua, index) == kind; }
};

template <>
struct Convert<std::nullptr_t> {
  static void Push(lua_State* lua, std::nullptr_t) { stack::PushNil(lua); }
};

template <>
struct Convert<bool> : MatchesKind<Kind::Bool> {
  static void Push(lua_State* lua, bool value) { stack::PushBool(lua, value); }
  static bool Read(lua_State* lua, int index) { return stack::ReadBool(lua, index); }
};

template <std::floating_point T>
struct Convert<T> : MatchesKind<Kind::Number> {
  static void Push(lua_State* lua, T value) { stack::PushNumber(lua, value); }
  static T Read(lua_State* lua, int index) { return static_cast<T>(stack::ReadNumber(lua, index)); }
};

template <std::integral T>
struct Convert<T> {
  static constexpr bool kWideUnsigned = std::is_unsigned_v<T> && sizeof(T) == 8;

  static void Push(lua_State* lua, T value) {
    if constexpr (sizeof(T) < 8) {
      stack::PushNumber(lua, value);
    } else if constexpr (kWideUnsigned) {
      stack::PushUnsigned(lua, value);
    } else {
      stack::PushInteger(lua, value);
    }
  }
  static T Read(lua_State* lua, int index) {
    using Limits = std::numeric_limits<T>;
    if constexpr (kWideUnsigned) {
      return stack::ReadUnsigned(lua, index);
    } else {
      return static_cast<T>(stack::ReadInteger(lua, index, Limits::min(), Limits::max()));
    }
  }
  static bool Matches(lua_State* lua, int index) { return stack::IsWholeNumber(lua, index); }
};

/// Throws Mismatch unless the number is one of the entries.
int32_t ReadNamedEnum(lua_State* lua, int index, const std::vector<EnumEntry>& entries);

template <class T>
requires std::is_enum_v<T>
struct Convert<T> : MatchesKind<Kind::Number> {
  using Number = std::underlying_type_t<T>;

  static void Push(lua_State* lua, T value) { Convert<Number>::Push(lua, static_cast<Number>(value)); }
  static T Read(lua_State* lua, int index) {
    if constexpr (NamedEnum<T>) {
      return static_cast<T>(ReadNamedEnum(lua, index, EnumEntries<T>()));
    } else {
      return static_cast<T>(Convert<Number>::Read(lua, index));
    }
  }
};

template <>
struct Convert<std::string_view> : MatchesKind<Kind::Text> {
  static void Push(lua_State* lua, std::string_view text) { stack::PushText(lua, text); }
  static std::string_view Read(lua_State* lua, int index) { return stack::ReadText(lua, index); }
};

template <>
struct Convert<std::string> : Convert<std::string_view> {
  static std::string Read(lua_State* lua, int index) { return std::string(stack::ReadText(lua, index)); }
};

template <>
struct Convert<const char*> {
  static void Push(lua_State* lua, const char* text) {
    text ? stack::PushText(lua, text) : stack::PushNil(lua);
  }
};

template <size_t N>
struct Convert<char[N]> : Convert<const char*> {};

template <class T, const stack::RecordShape& shape>
struct ConvertRecord {
  static void Push(lua_State* lua, const T& value) { stack::PushRecord(lua, shape, &value); }
  static T Read(lua_State* lua, int index) {
    T value;
    stack::ReadRecord(lua, index, shape, &value);
    return value;
  }
  static bool Matches(lua_State* lua, int index) { return stack::IsRecord(lua, index, shape); }
};

extern const stack::RecordShape kVec2Shape, kVec3Shape, kVec4Shape, kQuatShape, kColorShape, kRectShape;

// clang-format off
template <> struct Convert<Vec2> : ConvertRecord<Vec2, kVec2Shape> {};
template <> struct Convert<Vec3> : ConvertRecord<Vec3, kVec3Shape> {};
template <> struct Convert<Vec4> : ConvertRecord<Vec4, kVec4Shape> {};
template <> struct Convert<Quat> : ConvertRecord<Quat, kQuatShape> {};
template <> struct Convert<Color> : ConvertRecord<Color, kColorShape> {};
template <> struct Convert<Rect> : ConvertRecord<Rect, kRectShape> {};
// clang-format on

template <class T>
struct MatchesOrNil {
  static bool Matches(lua_State* lua, int index) {
    return stack::IsNil(lua, index) || ConvertOf<T>::Matches(lua, index);
  }
};

template <std::derived_from<Object> T>
struct Convert<T> {
  static void Push(lua_State* lua, const T& object) { stack::PushObject(lua, &object); }
  static T& Read(lua_State* lua, int index) {
    return static_cast<T&>(stack::ReadObject(lua, index, kNativeType<T>));
  }
  static bool Matches(lua_State* lua, int index) { return stack::IsInstance(lua, index, kNativeType<T>); }
};

template <std::derived_from<Object> T>
struct Convert<T*> : MatchesOrNil<T> {
  static void Push(lua_State* lua, const T* object) { stack::PushObject(lua, object); }
  static T* Read(lua_State* lua, int index) {
    return stack::IsNil(lua, index) ? nullptr : &ConvertOf<T>::Read(lua, index);
  }
};

template <class T>
struct Convert<Handle<T>> : MatchesOrNil<T> {
  static void Push(lua_State* lua, const Handle<T>& handle) {
    stack::PushObject(lua, Object::Resolve(handle.Id()));
  }
  static Handle<T> Read(lua_State* lua, int index) { return Convert<T*>::Read(lua, index); }
};

template <std::derived_from<Object> T>
struct Convert<std::shared_ptr<T>> : MatchesOrNil<T> {
  static void Push(lua_State* lua, const std::shared_ptr<T>& asset) { stack::PushObject(lua, asset.get()); }
  static std::shared_ptr<T> Read(lua_State* lua, int index) {
    T* asset = Convert<T*>::Read(lua, index);
    return asset ? std::shared_ptr<T>(asset->Keeper(), asset) : nullptr;
  }
};

template <class T>
struct Convert<std::shared_ptr<T>> {
  static void Push(lua_State* lua, const std::shared_ptr<T>& object) {
    if constexpr (std::is_polymorphic_v<T>) {
      if (const T* base = object.get(); base && stack::IsBound(lua, typeid(*base))) {
        return stack::PushShared(lua, {object, dynamic_cast<const void*>(base)}, typeid(*base));
      }
    }
    stack::PushShared(lua, object, typeid(T));
  }
  static std::shared_ptr<T> Read(lua_State* lua, int index) {
    std::shared_ptr<const void> owner;
    void* object = stack::ReadShared(lua, index, kNativeType<std::remove_const_t<T>>, &owner);
    return {owner, static_cast<T*>(object)};
  }
  static bool Matches(lua_State* lua, int index) { return ConvertOf<T>::Matches(lua, index); }
};

template <class T>
struct Convert<std::optional<T>> : MatchesOrNil<T> {
  static void Push(lua_State* lua, const std::optional<T>& value) {
    value ? Convert<T>::Push(lua, *value) : stack::PushNil(lua);
  }
  static std::optional<T> Read(lua_State* lua, int index) {
    if (stack::IsNil(lua, index)) return std::nullopt;
    return Convert<T>::Read(lua, index);
  }
};

template <class T>
struct Convert<std::vector<T>> : MatchesKind<Kind::Table> {
  static void Push(lua_State* lua, const std::vector<T>& items) {
    stack::PushTable(lua, items.size());
    for (size_t i = 0; i < items.size(); ++i) {
      Convert<T>::Push(lua, items[i]);
      stack::StoreItem(lua, static_cast<int>(i) + 1);
    }
  }
  static std::vector<T> Read(lua_State* lua, int index) {
    std::vector<T> items;
    stack::ReadItems(lua, index, &Append, &items);
    return items;
  }
  static void Append(lua_State* lua, int index, void* items) {
    static_cast<std::vector<T>*>(items)->push_back(Convert<T>::Read(lua, index));
  }
};

template <class K, class T, class Order>
struct Convert<std::map<K, T, Order>> : MatchesKind<Kind::Table> {
  using Map = std::map<K, T, Order>;

  static void Push(lua_State* lua, const Map& entries) {
    stack::PushTable(lua, 0);
    for (const auto& [key, value] : entries) {
      Convert<K>::Push(lua, key);
      Convert<T>::Push(lua, value);
      stack::StoreEntry(lua);
    }
  }
  static Map Read(lua_State* lua, int index) {
    Map entries;
    stack::ReadEntries(lua, index, &Insert, &entries);
    return entries;
  }
  static void Insert(lua_State* lua, int index, void* entries) {
    static_cast<Map*>(entries)->emplace(Convert<K>::Read(lua, index - 1), Convert<T>::Read(lua, index));
  }
};

/// One value on its way into the scripts. It only points at its source, so use it as a parameter and
/// never keep one. The default is nil.
class Argument {
 public:
  Argument() = default;
  template <class T>
  Argument(const T& value) : value_(std::addressof(value)), push_(&PushAs<T>) {}

  void Push(lua_State* lua) const { push_ ? push_(lua, value_) : stack::PushNil(lua); }

 private:
  template <class T>
  static void PushAs(lua_State* lua, const void* value) {
    Convert<T>::Push(lua, *static_cast<const T*>(value));
  }

  const void* value_ = nullptr;
  void (*push_)(lua_State*, const void*) = nullptr;
};

/// The arguments of one call into the scripts; like Argument, only for parameters.
class Arguments : public std::span<const Argument> {
 public:
  Arguments() = default;
  Arguments(std::initializer_list<Argument> list) : span(list.begin(), list.size()) {}
  explicit Arguments(const std::vector<Argument>& list) : span(list) {}
};

}  // namespace platform::lua
