/*
 * Lets native code keep Lua values beyond the stack place they were read from. Reference parks a
 * value in the Lua registry through a shared Slot; Table and Function build on it to read, write
 * and call. Value is a variant that copies booleans, numbers and texts out of Lua and holds the
 * other kinds by reference or object handle. An operation on a script value first checks for
 * emptiness, then opens a Visit, pushes the slot and works from stack positions. Conversions that
 * fail surface as Error, with the key or the call named.
 */
#include <fmt/core.h>

#include <algorithm>

#include "platform/lua/runtime.h"

namespace platform::lua {

// One registry entry, shared by the copies of a Reference and given back with the last of them. It
// shares ownership of the runtime, so that the thread can still be asked for, and found null,
// after the state is gone.
struct Reference::Slot {
  Slot(lua_State* lua, int index)
      : runtime(Runtime::Of(lua).shared_from_this()), identity(lua_topointer(lua, index)) {
    // luaL_ref pops what it stores, so it gets a copy and the caller's stack keeps its height.
    lua_pushvalue(lua, index);
    reference = luaL_ref(lua, LUA_REGISTRYINDEX);
  }
  Slot(const Slot&) = delete;
  ~Slot() {
    if (lua_State* lua = runtime->Thread()) luaL_unref(lua, LUA_REGISTRYINDEX, reference);
  }

  void Push(lua_State* lua) const { lua_rawgeti(lua, LUA_REGISTRYINDEX, reference); }

  std::shared_ptr<Runtime> runtime;
  // The object's address, by which two separate slots for one table compare equal. The slot keeps
  // the object from being collected, so the address is not reused meanwhile.
  const void* identity;
  int reference;
};

namespace {

std::string KeyText(lua_State* lua, Argument key) {
  key.Push(lua);
  return Value::At(lua, lua_gettop(lua)).ToString();
}

bool HasMetatable(lua_State* lua, int index) {
  if (!lua_getmetatable(lua, index)) return false;
  lua_pop(lua, 1);
  return true;
}

/// With a table on top of the stack: pushes its value under the key.
void PushEntry(const Visit& lua, Argument key) {
  // Taken as an absolute index, because the pushes below would shift a relative one.
  const int table = lua_gettop(lua);
  key.Push(lua);
  lua_rawget(lua, table);
  // As with __index in Lua, the metatable counts only where the raw lookup found nil, so entries
  // that are present skip the support call. Callers look at the top of the stack, and the nil left
  // below does not disturb them.
  if (lua_isnil(lua, -1) && HasMetatable(lua, table)) lua.CallSupport("get", {OnStack{table}, key});
}

// Sorts keys such as 2, 10, "a", true in that order. Two keys of the last rank never precede each
// other, so the stable sort leaves them as lua_next gave them.
bool KeyPrecedes(const Value& a, const Value& b) {
  const auto rank = [](const Value& key) { return key.IsNumber() ? 0 : key.IsText() ? 1 : 2; };
  if (rank(a) != rank(b)) return rank(a) < rank(b);
  return a.IsNumber() ? a.AsNumber() < b.AsNumber() : a.IsText() && a.AsText() < b.AsText();
}

template <class T, class Variant>
const T& Expect(const Variant& held, const Value& value, const char* what) {
  const T* wanted = std::get_if<T>(&held);
  if (!wanted) throw Error(fmt::format("expected {}, found {}", what, value.ToString()));
  return *wanted;
}

template <class T, class Variant>
T OrEmpty(const Variant& held) {
  const T* wanted = std::get_if<T>(&held);
  return wanted ? *wanted : T();
}

}  // namespace

Reference::Reference(lua_State* lua, int index) : slot_(std::make_shared<Slot>(lua, index)) {}

lua_State* Reference::Thread() const { return slot_ ? slot_->runtime->Thread() : nullptr; }

// Comparing threads first means that both sides are empty or both have a slot, so other.slot_ can
// be dereferenced in the last test.
bool Reference::operator==(const Reference& other) const {
  return Thread() == other.Thread() && (!*this || slot_->identity == other.slot_->identity);
}

void Reference::Push(lua_State* lua) const {
  // A coroutine has a lua_State of its own but shares the registry, hence the second test by
  // runtime. In the registry of another runtime the same number would fetch an unrelated value.
  const bool usable = *this && (lua == Thread() || &Runtime::Of(lua) == slot_->runtime.get());
  usable ? slot_->Push(lua) : lua_pushnil(lua);
}

Value Table::Get(Argument key) const { return Find<Value>(key).value_or(Value()); }

// The untyped half of Find; the receiver carries the type. For an empty table or a nil entry the
// receiver is not called and its optional stays empty, which makes Get fall back and Require
// throw.
void Table::Read(Argument key, Receiver receiver) const {
  if (!*this) return;
  const Visit lua(*slot_->runtime);
  slot_->Push(lua);
  PushEntry(lua, key);
  if (lua_isnil(lua, -1)) return;
  try {
    receiver.read(lua, lua_gettop(lua), receiver.into);
  } catch (const stack::Mismatch& mismatch) {
    throw Error(fmt::format("\"{}\": {}", KeyText(lua, key), mismatch.what()));
  }
}

void Table::RejectMissing(Argument key) const {
  if (!*this) throw Error("expected a table, found nil");
  throw Error(fmt::format("the table has no \"{}\"", KeyText(Visit(*slot_->runtime), key)));
}

const Table& Table::Set(Argument key, Argument value) const {
  if (!*this) return *this;
  const Visit lua(*slot_->runtime);
  slot_->Push(lua);
  const int table = lua_gettop(lua);
  key.Push(lua);
  // The key lies at table + 1. lua_rawset raises a Lua error for a nil or NaN key and bypasses
  // __newindex, so only texts and whole numbers in a table without a metatable take the short way.
  const bool plainKey = lua_type(lua, -1) == LUA_TSTRING || stack::IsWholeNumber(lua, table + 1);
  if (plainKey && !HasMetatable(lua, table)) {
    value.Push(lua);
    lua_rawset(lua, table);
  } else {
    lua.CallSupport("set", {OnStack{table}, key, value});
  }
  return *this;
}

// From an empty Table comes another empty one, so a whole chain of NewTable and Set calls on it
// does nothing.
Table Table::NewTable(Argument key) const {
  if (!*this) return {};
  const Visit lua(*slot_->runtime);
  lua_newtable(lua);
  Table fresh(lua, lua_gettop(lua));
  Set(key, fresh);
  return fresh;
}

int Table::Length() const {
  if (!*this) return 0;
  const Visit lua(*slot_->runtime);
  slot_->Push(lua);
  return static_cast<int>(lua_objlen(lua, -1));
}

std::vector<std::pair<Value, Value>> Table::Entries() const {
  if (!*this) return {};
  const Visit lua(*slot_->runtime);
  slot_->Push(lua);
  const int table = lua_gettop(lua);
  std::vector<std::pair<Value, Value>> entries;
  // lua_next replaces the key by the next key and value, at table + 1 and table + 2, so only the
  // value is popped. A number key is read with lua_tonumber, which leaves it unchanged; turning it
  // into a string in place would confuse the traversal.
  for (lua_pushnil(lua); lua_next(lua, table); lua_pop(lua, 1)) {
    entries.emplace_back(Value::At(lua, table + 1), Value::At(lua, table + 2));
  }
  std::ranges::stable_sort(entries, KeyPrecedes, &std::pair<Value, Value>::first);
  return entries;
}

Value Function::CallWith(Arguments arguments) const {
  std::optional<Value> result;
  Invoke(arguments, Receiver::Into(result));
  return std::move(result).value_or(Value());
}

void Function::Invoke(Arguments arguments, Receiver receiver) const {
  if (!*this) return;
  // The script may release this very function, so nothing below touches `this` after the call.
  const Visit lua(*slot_->runtime);
  lua.BeginCall();
  slot_->Push(lua);
  lua.Call(arguments);
  // CallLittleGC passes no reader. A nil result leaves the optional empty, just as calling an
  // empty Function does.
  if (!receiver.read || lua_isnil(lua, -1)) return;
  try {
    receiver.read(lua, lua_gettop(lua), receiver.into);
  } catch (const stack::Mismatch& mismatch) {
    throw Error(fmt::format("the result of a script function: {}", mismatch.what()));
  }
}

// An empty table, function or handle is stored as nil. One that becomes empty later keeps its
// kind.
Value::Value(Table table) {
  if (table) value_ = std::move(table);
}

Value::Value(Function function) {
  if (function) value_ = std::move(function);
}

Value::Value(Handle<Object> object) {
  if (object) value_ = object;
}

Value Value::At(lua_State* lua, int index) {
  switch (stack::KindAt(lua, index)) {
    case Kind::Nil: return {};
    case Kind::Bool: return stack::ReadBool(lua, index);
    case Kind::Number: return lua_tonumber(lua, index);
    case Kind::Text: return std::string(stack::ReadText(lua, index));
    case Kind::Table: return Table(lua, index);
    case Kind::Function: return Function(lua, index);
    case Kind::Other: break;
  }
  Value other;
  if (const Box* box = Box::At(lua, index); box && !box->pointer) {
    // Set directly, not through the constructor, so that an object that can no longer be resolved
    // still counts as an object and not as nil.
    other.value_.emplace<Handle<Object>>(Object::Resolve(box->id));
  } else {
    other.value_.emplace<Reference>(lua, index);
  }
  return other;
}

bool Value::AsBool() const { return Expect<bool>(value_, *this, "a boolean"); }
double Value::AsNumber() const { return Expect<double>(value_, *this, "a number"); }
const std::string& Value::AsText() const { return Expect<std::string>(value_, *this, "a string"); }
Table Value::AsTable() const { return OrEmpty<Table>(value_); }
Function Value::AsFunction() const { return OrEmpty<Function>(value_); }
Handle<Object> Value::AsObject() const { return OrEmpty<Handle<Object>>(value_); }

// Each throwing accessor is called only after its own kind test. Expect calls this method for its
// message, so a failing accessor here would recurse.
std::string Value::ToString() const {
  if (IsText()) return AsText();
  if (IsNumber()) return NumberText(AsNumber());
  if (IsBool()) return AsBool() ? "true" : "false";
  if (const Handle<Object> object = AsObject()) return object->Name();
  if (IsNil() || IsObject()) return "nil";
  return IsTable() ? "table" : IsFunction() ? "function" : "userdata";
}

void Value::Push(lua_State* lua) const {
  std::visit(
      [lua]<class T>(const T& held) {
        if constexpr (std::is_same_v<T, std::monostate>) {
          lua_pushnil(lua);
        } else if constexpr (std::is_base_of_v<Reference, T>) {
          held.Push(lua);
        } else {
          Convert<T>::Push(lua, held);
        }
      },
      value_);
}

Table Convert<Table>::Read(lua_State* lua, int index) {
  if (!Matches(lua, index)) stack::Reject(lua, index, "a table");
  return lua_istable(lua, index) ? Table(lua, index) : Table();
}

bool Convert<Table>::Matches(lua_State* lua, int index) {
  return lua_istable(lua, index) || lua_isnoneornil(lua, index);
}

Function Convert<Function>::Read(lua_State* lua, int index) {
  if (!Matches(lua, index)) stack::Reject(lua, index, "a function");
  return lua_isfunction(lua, index) ? Function(lua, index) : Function();
}

bool Convert<Function>::Matches(lua_State* lua, int index) {
  return lua_isfunction(lua, index) || lua_isnoneornil(lua, index);
}

// Collects from the index to the top of the stack, nils included. The index must count from the
// bottom; beyond the top the result is empty.
Rest Convert<Rest>::Read(lua_State* lua, int index) {
  Rest rest;
  for (const int top = lua_gettop(lua); index <= top; ++index) rest.values.push_back(Value::At(lua, index));
  return rest;
}

}  // namespace platform::lua
