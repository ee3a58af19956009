/*
 * Moves values between C++ and the Lua stack. A reader checks the Lua type first and reports a
 * mismatch through `Reject`, whose exception carries the stack index at fault. Lua numbers are
 * doubles, so whole numbers beyond 2^53 cross as decimal text and are parsed back from it. Value
 * types cross as tables of named floats, described by a shape. Lists and maps are walked here,
 * while a callback converts the single items, with the key just below the value.
 */
#include <fmt/core.h>

#include <cmath>

#include "platform/core/numbers.h"
#include "platform/lua/runtime.h"

namespace platform::lua {
namespace {

/// Every whole number up to this size is exact in a double.
constexpr int64_t kExactLimit = int64_t{1} << 53;
constexpr double kTwoTo63 = 9223372036854775808.0;

// The look-up is raw, so a metatable's `__index` cannot supply a missing field. The index must be
// positive, because the pushed name would shift a negative one.
void PushRawField(lua_State* lua, int index, const char* name) {
  lua_pushstring(lua, name);
  lua_rawget(lua, index);
}

/// Runs a reader on a value inside the table at `index`, and blames that table for a mismatch.
void ReadInside(lua_State* lua, int index, int key, stack::Reader read, void* into) {
  try {
    read(lua, lua_gettop(lua), into);
  } catch (const stack::Mismatch& mismatch) {
    // The new exception carries the table's index, so the reader of an enclosing table can add its
    // own entry in front, and the message leads from the outer key to the inner one.
    throw stack::Mismatch(fmt::format("entry {}: {}", Value::At(lua, key).ToString(), mismatch.what()),
                          index);
  }
}

/// Kept out of ReadInteger, which is on the path of most calls.
[[gnu::noinline]] int64_t ReadWideInteger(lua_State* lua, int index, int64_t low, int64_t high) {
  const double number = stack::ReadNumber(lua, index);
  std::optional<int64_t> whole;
  // Text is parsed from its digits, since the double has already lost some: "9007199254740993"
  // reads as 9007199254740992.
  if (lua_type(lua, index) == LUA_TSTRING) {
    whole = ParseNumber<int64_t>(stack::ReadText(lua, index));
  } else if (number >= -kTwoTo63 && number < kTwoTo63) {
    whole = static_cast<int64_t>(number);
  }
  if (whole && *whole >= low && *whole <= high) return *whole;
  stack::Reject(lua, index, fmt::format("a number in {}..{}", low, high));
}

}  // namespace

// Records are copied as one block of floats, so the names in a shape must follow the order of the
// fields in memory.
static_assert(offsetof(Quat, x) == 0 && offsetof(Quat, w) == 3 * sizeof(float));
const stack::RecordShape kVec2Shape{typeid(Vec2), {"x", "y"}, 2, 2};
const stack::RecordShape kVec3Shape{typeid(Vec3), {"x", "y", "z"}, 3, 3};
const stack::RecordShape kVec4Shape{typeid(Vec4), {"x", "y", "z", "w"}, 4, 4};
const stack::RecordShape kQuatShape{typeid(Quat), {"x", "y", "z", "w"}, 4, 4};
// Alpha is optional: a table without "a" leaves the alpha that the caller's color already had.
const stack::RecordShape kColorShape{typeid(Color), {"r", "g", "b", "a"}, 4, 3};
const stack::RecordShape kRectShape{typeid(Rect), {"x", "y", "width", "height"}, 4, 4};

std::string NumberText(double number) {
  // Whole numbers are written with all their digits: 1e15 gives "1000000000000000", where the
  // format below would give "1e+15". The size test precedes the conversion, and it turns
  // infinities away.
  if (std::abs(number) < kTwoTo63 && number == std::trunc(number)) return std::to_string(ToInt64(number));
  return fmt::format("{:.14g}", number);
}

std::string Describe(lua_State* lua, int index) {
  if (lua_isnoneornil(lua, index)) return "nil";
  if (lua_type(lua, index) == LUA_TNUMBER) return NumberText(lua_tonumber(lua, index));
  const Box* box = Box::At(lua, index);
  if (!box) return fmt::format("a {}", luaL_typename(lua, index));
  // A box without a pointer refers to its object by id, and an id that no longer resolves means
  // that the object is gone.
  return box->pointer || Object::Resolve(box->id) ? box->bound->name : "a destroyed " + box->bound->name;
}

int32_t ReadNamedEnum(lua_State* lua, int index, const std::vector<EnumEntry>& entries) {
  const int32_t number = Convert<int32_t>::Read(lua, index);
  for (const EnumEntry& entry : entries) {
    if (entry.value == number) return number;
  }
  stack::Reject(lua, index, "a value of the enumeration");
}

namespace stack {

void Reject(lua_State* lua, int index, std::string_view what) {
  throw Mismatch(fmt::format("expected {}, found {}", what, Describe(lua, index)), index);
}

Kind KindAt(lua_State* lua, int index) {
  switch (lua_type(lua, index)) {
    case LUA_TNONE:
    case LUA_TNIL: return Kind::Nil;
    case LUA_TBOOLEAN: return Kind::Bool;
    case LUA_TNUMBER: return Kind::Number;
    case LUA_TSTRING: return Kind::Text;
    case LUA_TTABLE: return Kind::Table;
    case LUA_TFUNCTION: return Kind::Function;
    default: return Kind::Other;
  }
}

// Numeric text does not count here, although the number readers accept it. NaN fails because it is
// unequal to itself.
bool IsWholeNumber(lua_State* lua, int index) {
  if (lua_type(lua, index) != LUA_TNUMBER) return false;
  const double number = lua_tonumber(lua, index);
  return number == std::trunc(number);
}

int Top(lua_State* lua) { return lua_gettop(lua); }

void PushNil(lua_State* lua) { lua_pushnil(lua); }
void PushBool(lua_State* lua, bool value) { lua_pushboolean(lua, value); }
void PushNumber(lua_State* lua, double value) { lua_pushnumber(lua, value); }
void PushText(lua_State* lua, std::string_view text) { lua_pushlstring(lua, text.data(), text.size()); }

void PushInteger(lua_State* lua, int64_t value) {
  // The limit itself is included: 9007199254740992 is pushed as a number, 9007199254740993 as
  // text.
  const bool exact = value >= -kExactLimit && value <= kExactLimit;
  exact ? PushNumber(lua, static_cast<double>(value)) : PushText(lua, std::to_string(value));
}

void PushUnsigned(lua_State* lua, uint64_t value) {
  value <= kExactLimit ? PushNumber(lua, static_cast<double>(value)) : PushText(lua, std::to_string(value));
}

bool ReadBool(lua_State* lua, int index) {
  // `lua_toboolean` answers for a value of any type and takes even 0 as true, so the type is
  // tested first.
  if (lua_type(lua, index) != LUA_TBOOLEAN) Reject(lua, index, "a boolean");
  return lua_toboolean(lua, index);
}

double ReadNumber(lua_State* lua, int index) {
  int isNumber = 0;
  // A failed conversion also returns 0, so only the flag tells it from a real zero.
  const double number = lua_tonumberx(lua, index, &isNumber);
  if (!isNumber) Reject(lua, index, "a number");
  return number;
}

int64_t ReadInteger(lua_State* lua, int index, int64_t low, int64_t high) {
  int isNumber = 0;
  const double number = lua_tonumberx(lua, index, &isNumber);
  // Strictly below the limit, because a double of exactly 2^53 may be the rounded form of a text
  // such as "9007199254740993". That case, NaN and values out of range go the slow way. The cast
  // cuts towards zero, so -3.9 gives -3.
  if (isNumber && std::abs(number) < kExactLimit) {
    if (const auto whole = static_cast<int64_t>(number); whole >= low && whole <= high) return whole;
  }
  return ReadWideInteger(lua, index, low, high);
}

uint64_t ReadUnsigned(lua_State* lua, int index) {
  const double number = ReadNumber(lua, index);
  std::optional<uint64_t> whole;
  if (number >= kExactLimit && lua_type(lua, index) == LUA_TSTRING) {
    whole = ParseNumber<uint64_t>(ReadText(lua, index));
  } else if (number >= 0 && number < 2 * kTwoTo63) {
    whole = static_cast<uint64_t>(number);
  }
  if (!whole) Reject(lua, index, "an unsigned 64-bit number");
  return *whole;
}

std::string_view ReadText(lua_State* lua, int index) {
  if (const int type = lua_type(lua, index); type == LUA_TNUMBER) {
    // The text replaces the number in its stack slot, which keeps the returned view alive.
    // `NumberText` does the conversion, so that large whole numbers keep their digits.
    PushText(lua, NumberText(lua_tonumber(lua, index)));
    lua_replace(lua, index);
  } else if (type != LUA_TSTRING) {
    Reject(lua, index, "a string");
  }
  size_t size = 0;
  const char* text = lua_tolstring(lua, index, &size);
  return {text, size};
}

void PushRecord(lua_State* lua, const RecordShape& shape, const void* floats) {
  float values[4];
  std::memcpy(values, floats, shape.count * sizeof(float));
  lua_createtable(lua, 0, shape.count);
  for (int i = 0; i < shape.count; ++i) {
    lua_pushnumber(lua, values[i]);
    lua_setfield(lua, -2, shape.names[i]);
  }
  // A type that has not been bound still crosses, as a plain table without methods or operators.
  if (const BoundClass* bound = Runtime::Of(lua).FindClass(shape.type)) {
    lua_rawgeti(lua, LUA_REGISTRYINDEX, bound->metatable);
    lua_setmetatable(lua, -2);
  }
}

void ReadRecord(lua_State* lua, int index, const RecordShape& shape, void* floats) {
  float values[4];
  // Starting from the caller's floats lets an absent optional field keep its value. They are
  // written back after the loop, so a rejected table changes nothing.
  std::memcpy(values, floats, shape.count * sizeof(float));
  for (int i = 0; i < shape.count; ++i) {
    int isNumber = 0;
    if (lua_istable(lua, index)) {
      PushRawField(lua, index, shape.names[i]);
      const double number = lua_tonumberx(lua, -1, &isNumber);
      lua_pop(lua, 1);
      if (isNumber) values[i] = static_cast<float>(number);
    }
    if (!isNumber && i < shape.required) {
      Reject(lua, index, fmt::format("a table with the number '{}'", shape.names[i]));
    }
  }
  std::memcpy(floats, values, shape.count * sizeof(float));
}

bool IsRecord(lua_State* lua, int index, const RecordShape& shape) {
  if (!lua_istable(lua, index)) return false;
  // Tests the last required field alone, as a quick way to tell shapes apart. For Vec3 that is
  // "z", so a Vec2 table fails, but a Vec4 or Quat table passes.
  PushRawField(lua, index, shape.names[shape.required - 1]);
  const bool present = lua_isnumber(lua, -1);
  lua_pop(lua, 1);
  return present;
}

void PushTable(lua_State* lua, size_t listSize) { lua_createtable(lua, static_cast<int>(listSize), 0); }
void StoreItem(lua_State* lua, int position) { lua_rawseti(lua, -2, position); }
void StoreEntry(lua_State* lua) { lua_rawset(lua, -3); }

void ReadItems(lua_State* lua, int index, Reader read, void* into) {
  if (!lua_istable(lua, index)) Reject(lua, index, "a table");
  const int count = static_cast<int>(lua_objlen(lua, index));
  for (int position = 1; position <= count; ++position) {
    // The position is pushed as the key, so that a reader finds it below the value, just as in
    // `ReadEntries`.
    lua_pushinteger(lua, position);
    lua_rawgeti(lua, index, position);
    ReadInside(lua, index, lua_gettop(lua) - 1, read, into);
    lua_pop(lua, 2);
  }
}

void ReadEntries(lua_State* lua, int index, Reader read, void* into) {
  if (!lua_istable(lua, index)) Reject(lua, index, "a table");
  for (lua_pushnil(lua); lua_next(lua, index); lua_pop(lua, 2)) {
    // The reader gets a copy of the key, since reading a number as text changes it in place.
    lua_pushvalue(lua, -2);
    // The stack now holds the original key, its copy and the value. The reader sees the upper two,
    // an error names the original, and popping two leaves that key for `lua_next`.
    lua_insert(lua, -2);
    ReadInside(lua, index, lua_gettop(lua) - 2, read, into);
  }
}

}  // namespace stack
}  // namespace platform::lua
