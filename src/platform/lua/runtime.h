#pragma once

#include <deque>
#include <lua.hpp>
#include <map>
#include <unordered_map>

#include "platform/lua/callable.h"

/// The inside of a State, for this folder's .cpp files only.
namespace platform::lua {

class Runtime;

/// Fixed places in the registry.
enum RegistrySlot {
  kRuntimeSlot = 1,
  kObjectBoxesSlot,  ///< Weak: an object's slot number to its box.
  kSharedBoxesSlot,  ///< Weak: an instance's address to its box.
  kTracebackSlot,
  kSupportSlot,  ///< The functions of kSupportScript.
};

/// A name under which scripts reach one or more overloads.
struct Member {
  std::string name;  ///< With its class.
  bool isSetter = false;
  std::vector<Callable> overloads;
};

/// A class, a value type or a namespace.
struct BoundClass {
  Runtime* runtime;
  std::string name;
  const stack::NativeType* native = nullptr;
  const BoundClass* base = nullptr;
  void* (*toBase)(void*) = nullptr;
  /// Registry references to the support script's record and to the instances' metatable.
  int record = LUA_NOREF;
  int metatable = LUA_NOREF;
  /// By the record's table that holds them and by name.
  std::map<std::pair<std::string, std::string>, Member> members;
  std::vector<std::string> memberNames;
};

class Runtime : public std::enable_shared_from_this<Runtime> {
 public:
  Runtime();

  static Runtime& Of(lua_State* lua);

  /// Null once closed.
  lua_State* Thread() const { return thread_; }
  /// References are empty from here on; the state itself goes when no script is running.
  void Close();

  BoundClass& NewClass(std::string name);
  /// Null while the type is unknown.
  BoundClass* FindClass(const std::type_info& type) const;
  /// The type's class; one that is not bound yet starts as an empty one under its C++ name.
  BoundClass& ClassOf(const stack::NativeType& native);
  void SetBase(BoundClass& bound, const BoundClass& base);
  /// The most derived class that the object is an instance of.
  const BoundClass& NearestClass(const Object& object);

  std::map<std::string, BoundClass*, std::less<>> classesByName;
  std::unordered_map<const std::type_info*, BoundClass*> classesByType;

 private:
  friend class Visit;

  void FinishClosing();

  lua_State* thread_;
  lua_State* closing_ = nullptr;
  std::shared_ptr<Runtime> untilClosed_;
  int depth_ = 0;
  std::deque<BoundClass> classes_;
  std::unordered_map<const std::type_info*, const BoundClass*> nearest_;
};

/// Native code's use of an open state's main thread. It restores the stack, and keeps the state alive
/// even if a script closes it meanwhile.
class Visit {
 public:
  explicit Visit(Runtime& runtime) : runtime_(runtime), lua_(runtime.thread_), top_(lua_gettop(lua_)) {
    ++runtime_.depth_;
  }
  Visit(const Visit&) = delete;
  ~Visit() {
    lua_settop(lua_, top_);
    if (--runtime_.depth_ == 0 && runtime_.closing_) runtime_.FinishClosing();
  }

  operator lua_State*() const { return lua_; }

  /// Pushes what Call needs below the function.
  void BeginCall() const { lua_rawgeti(lua_, LUA_REGISTRYINDEX, kTracebackSlot); }
  /// Calls the function that lies on top of BeginCall's value, and leaves one result.
  void Call(int argumentCount) const;
  /// The same, leaving the nil arguments out.
  void Call(Arguments arguments) const;
  /// Calls a function of the support script, and leaves one result.
  void CallSupport(const char* name, Arguments arguments) const;

 private:
  Runtime& runtime_;
  lua_State* lua_;
  int top_;
};

/// As an Argument: a value that is on the stack, and one that is in the registry.
struct OnStack {
  int index;
};
struct InRegistry {
  int reference;
};
template <>
struct Convert<OnStack> {
  static void Push(lua_State* lua, OnStack value) { lua_pushvalue(lua, value.index); }
};
template <>
struct Convert<InRegistry> {
  static void Push(lua_State* lua, InRegistry value) { lua_rawgeti(lua, LUA_REGISTRYINDEX, value.reference); }
};

/// The userdata of an instance. An Object is held by its id, anything else by `pointer`.
struct Box {
  static constexpr uint64_t kMark = 0x56454c51426f7821;

  /// Null for any other value.
  static Box* At(lua_State* lua, int index) {
    auto* box = static_cast<Box*>(lua_touserdata(lua, index));
    return box && lua_objlen(lua, index) == sizeof(Box) && box->mark == kMark ? box : nullptr;
  }
  static int Collect(lua_State* lua);
  static int ToString(lua_State* lua);

  uint64_t mark = kMark;
  const BoundClass* bound;
  ObjectId id;
  void* pointer = nullptr;
  std::shared_ptr<const void> keeper;
};

extern const std::string_view kSupportScript;

/// Pushes a function for the member.
void PushMember(lua_State* lua, const Member& member);
/// PushClosure with a name for its errors.
void PushClosure(lua_State* lua, std::string name, std::function<int(lua_State*)> call);
/// What a value is, for error messages.
std::string Describe(lua_State* lua, int index);
/// A whole number in full, any other as Lua prints it.
std::string NumberText(double number);
/// Pushes a fresh "pb" module.
void PushProtobufModule(lua_State* lua);

}  // namespace platform::lua
