/*
 * Wraps native instances in userdata boxes for scripts and turns boxes back into instances. A push
 * looks in a weak registry cache first, so an instance that is pushed again can get the same box,
 * and PushCachedBox makes a new one otherwise. An Object's box stores its id, which is resolved
 * again on each read; a shared instance's box stores an address and the keeper that owns it. Reads
 * reject a box that does not suit the wanted type.
 */
#include <fmt/core.h>

#include "platform/lua/runtime.h"

namespace platform::lua {
namespace {

/// With a cache and a key on top of the stack: leaves in their place the cached box when it is the
/// wanted one, else a new box, which `fill` completes.
template <class Fits, class Fill>
void PushCachedBox(lua_State* lua, const Fits& fits, const Fill& fill) {
  lua_pushvalue(lua, -1);
  lua_rawget(lua, -3);
  const auto* cached = static_cast<const Box*>(lua_touserdata(lua, -1));
  // A cached box can belong to another instance with the same key, so a hit still has to pass
  // `fits`.
  if (!cached || !fits(*cached)) {
    lua_pop(lua, 1);
    Box* box = new (lua_newuserdata(lua, sizeof(Box))) Box{};
    fill(*box);
    // `fill` has to run first: it sets `bound`, which names the metatable.
    lua_rawgeti(lua, LUA_REGISTRYINDEX, box->bound->metatable);
    lua_setmetatable(lua, -2);
    lua_pushvalue(lua, -2);
    lua_pushvalue(lua, -2);
    // The stack is cache, key, box, key, box here, so -5 is the cache.
    lua_rawset(lua, -5);
  }
  lua_replace(lua, -3);
  lua_pop(lua, 1);
}

bool Inherits(const BoundClass* bound, const stack::NativeType& native) {
  while (bound && bound->native != &native) bound = bound->base;
  return bound != nullptr;
}

[[noreturn, gnu::cold]] void RejectInstance(lua_State* lua, int index, const stack::NativeType& native) {
  const BoundClass* wanted = Runtime::Of(lua).FindClass(native.type);
  stack::Reject(lua, index, wanted ? wanted->name : ClassName(native.type));
}

}  // namespace

int Box::Collect(lua_State* lua) {
  // Another finaliser may still see the box, so it stays a valid one that holds nothing.
  if (Box* box = At(lua, 1)) {
    // A null pointer makes ReadShared reject the box from now on; the id is kept.
    box->pointer = nullptr;
    box->keeper.reset();
  }
  return 0;
}

int Box::ToString(lua_State* lua) {
  const Box* box = At(lua, 1);
  const Object* object = box ? Object::Resolve(box->id) : nullptr;
  stack::PushText(lua, object ? fmt::format("{} ({})", object->Name(), box->bound->name) : Describe(lua, 1));
  return 1;
}

namespace stack {

void PushObject(lua_State* lua, const Object* object) {
  if (!object || object->IsDestroyed()) return PushNil(lua);
  lua_rawgeti(lua, LUA_REGISTRYINDEX, kObjectBoxesSlot);
  // The key is only the slot, so the lookup below compares the whole id.
  lua_pushnumber(lua, object->Id().slot);
  PushCachedBox(
      lua, [&](const Box& box) { return box.id == object->Id(); },
      [&](Box& box) {
        box.bound = &Runtime::Of(lua).NearestClass(*object);
        box.id = object->Id();
        box.keeper = object->Keeper();
      });
}

Object& ReadObject(lua_State* lua, int index, const NativeType& type) {
  const Box* box = Box::At(lua, index);
  Object* object = box ? Object::Resolve(box->id) : nullptr;
  if (!object || !(Inherits(box->bound, type) || type.isInstance(*object))) RejectInstance(lua, index, type);
  return *object;
}

void PushShared(lua_State* lua, std::shared_ptr<const void> object, const std::type_info& type) {
  if (!object) return PushNil(lua);
  const BoundClass* bound = Runtime::Of(lua).FindClass(type);
  if (!bound) throw Error(fmt::format("the class {} is not bound", ClassName(type)));
  void* pointer = const_cast<void*>(object.get());
  lua_rawgeti(lua, LUA_REGISTRYINDEX, kSharedBoxesSlot);
  // As a number: the state has room for light userdata from only a few regions of memory.
  lua_pushnumber(lua, static_cast<double>(reinterpret_cast<uintptr_t>(pointer)));
  // A struct and its first member can share an address, so the class must match as well.
  PushCachedBox(
      lua, [&](const Box& box) { return box.pointer == pointer && box.bound == bound; },
      [&](Box& box) {
        box.bound = bound;
        box.pointer = pointer;
        box.keeper = std::move(object);
      });
}

void* ReadShared(lua_State* lua, int index, const NativeType& type, std::shared_ptr<const void>* owner) {
  const Box* box = Box::At(lua, index);
  void* pointer = box ? box->pointer : nullptr;
  if (!pointer) RejectInstance(lua, index, type);
  // Each step up the chain converts the pointer, since a base part may lie at another address
  // within the instance.
  for (const BoundClass* bound = box->bound; bound->native != &type; bound = bound->base) {
    if (!bound->base) RejectInstance(lua, index, type);
    pointer = bound->toBase(pointer);
  }
  // The keeper still points at the original instance, so callers need the returned pointer for the
  // base type.
  if (owner) *owner = box->keeper;
  return pointer;
}

bool IsInstance(lua_State* lua, int index, const NativeType& type) {
  const Box* box = Box::At(lua, index);
  if (!box) return false;
  const Object* object = Object::Resolve(box->id);
  return Inherits(box->bound, type) || (object && type.isInstance && type.isInstance(*object));
}

bool IsBound(lua_State* lua, const std::type_info& type) {
  return Runtime::Of(lua).FindClass(type) != nullptr;
}

}  // namespace stack
}  // namespace platform::lua
