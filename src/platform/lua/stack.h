#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/core/object.h"

struct lua_State;

namespace platform::lua {

/// A script failed, or handed over something that its reader cannot use.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class Kind { Nil, Bool, Number, Text, Table, Function, Other };

/// The non-template half of value conversion, for Convert and its specialisations. Every Read throws
/// Mismatch for a value of another kind. Indexes are positive.
namespace stack {

class Mismatch : public Error {
 public:
  Mismatch(const std::string& message, int index) : Error(message), index(index) {}

  int index;
};

/// Throws Mismatch: "expected <what>, found <the value>".
[[noreturn]] void Reject(lua_State* lua, int index, std::string_view what);

Kind KindAt(lua_State* lua, int index);
inline bool IsNil(lua_State* lua, int index) { return KindAt(lua, index) == Kind::Nil; }
bool IsWholeNumber(lua_State* lua, int index);
int Top(lua_State* lua);

void PushNil(lua_State* lua);
void PushBool(lua_State* lua, bool value);
void PushNumber(lua_State* lua, double value);
/// A number while that is exact, else its decimal text.
void PushInteger(lua_State* lua, int64_t value);
void PushUnsigned(lua_State* lua, uint64_t value);
void PushText(lua_State* lua, std::string_view text);

bool ReadBool(lua_State* lua, int index);
/// The number readers also take a numeric text; the integer ones cut a fraction off.
double ReadNumber(lua_State* lua, int index);
int64_t ReadInteger(lua_State* lua, int index, int64_t low, int64_t high);
uint64_t ReadUnsigned(lua_State* lua, int index);
/// Also takes a number. Good while the value stays on the stack.
std::string_view ReadText(lua_State* lua, int index);

/// A value type: a table of named numbers. The first `required` of them must be present.
struct RecordShape {
  const std::type_info& type;
  const char* names[4];
  int count;
  int required;
};
void PushRecord(lua_State* lua, const RecordShape& shape, const void* floats);
void ReadRecord(lua_State* lua, int index, const RecordShape& shape, void* floats);
bool IsRecord(lua_State* lua, int index, const RecordShape& shape);

void PushTable(lua_State* lua, size_t listSize);
/// Each takes its value, or its key and value, from the top and stores it in the table below.
void StoreItem(lua_State* lua, int position);
void StoreEntry(lua_State* lua);
/// Receives a value at `index`; an entry's key lies at `index - 1`.
using Reader = void (*)(lua_State* lua, int index, void* into);
void ReadItems(lua_State* lua, int index, Reader read, void* into);
void ReadEntries(lua_State* lua, int index, Reader read, void* into);

/// A native class. Only classes derived from Object have `isInstance`.
struct NativeType {
  const std::type_info& type;
  bool (*isInstance)(const Object&);
};
/// Nil for null and for a destroyed object.
void PushObject(lua_State* lua, const Object* object);
Object& ReadObject(lua_State* lua, int index, const NativeType& type);
void PushShared(lua_State* lua, std::shared_ptr<const void> object, const std::type_info& type);
/// The object as a `type`. `owner`, when given, receives a share in it.
void* ReadShared(lua_State* lua, int index, const NativeType& type, std::shared_ptr<const void>* owner);
bool IsInstance(lua_State* lua, int index, const NativeType& type);
bool IsBound(lua_State* lua, const std::type_info& type);

}  // namespace stack
}  // namespace platform::lua
