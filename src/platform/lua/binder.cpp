/*
 * Puts C++ classes, namespaces, value types and enumerations within reach of scripts and looks up
 * what was bound. State finds or makes a BoundClass and hands it to a binder, whose Define stores
 * the C++ overloads in it and passes the resulting Lua function to the support script together
 * with the class's record. The runtime's classesByName and classesByType maps are the shared state
 * behind these steps. Convert<ComponentClass> goes the other way, from a class table or name to a
 * component class.
 */
#include "platform/lua/binder.h"

#include <algorithm>

#include "platform/assets/asset.h"
#include "platform/lua/runtime.h"
#include "platform/scene/component_type.h"

namespace platform::lua {
namespace {

// Define comes here for each overload and for getter and setter alike, so repeated names are
// dropped and the order of first binding is kept.
void NoteMember(BoundClass& bound, const std::string& name) {
  if (std::ranges::find(bound.memberNames, name) == bound.memberNames.end())
    bound.memberNames.push_back(name);
}

/// Adds the overload and pushes the member's function; answers its place on the stack.
OnStack PushOverloaded(lua_State* lua, BoundClass& bound, const std::string& part, const std::string& name,
                       const Callable& callable) {
  // The part belongs to the key, so a getter and a setter of one name stay separate while a second
  // method of that name joins the first.
  Member& member = bound.members[{part, name}];
  member.name = bound.name + "." + name;
  member.isSetter = part == "setters" || part == "staticSetters";
  // Fields have no overloads: binding one again replaces it.
  if (!callable.parameters || (!member.overloads.empty() && !member.overloads[0].parameters)) {
    member.overloads.clear();
  }
  member.overloads.push_back(callable);
  PushMember(lua, member);
  // An absolute index, which stays right when DefineEvent pushes further functions above this one.
  return {lua_gettop(lua)};
}

// Renaming a class leaves its earlier key in classesByName, so both names then find it.
void Place(BoundClass& bound, std::string_view name) {
  bound.name = name;
  bound.runtime->classesByName[bound.name] = &bound;
  Visit(*bound.runtime).CallSupport("placeClass", {name, InRegistry{bound.record}});
}

// Binding a known name again continues the same class. A new one has no entry in classesByType
// until DefineClass or ValueType adds it; a namespace needs none.
BoundClass& NamedClass(Runtime& runtime, std::string_view name) {
  if (const auto found = runtime.classesByName.find(name); found != runtime.classesByName.end()) {
    return *found->second;
  }
  BoundClass& bound = runtime.NewClass(std::string(name));
  Place(bound, name);
  return bound;
}

// The table itself is the key into classNames. Two values are pushed before `index` is used, so it
// must be absolute, not counted from the top.
std::string NameOfClass(lua_State* lua, int index) {
  lua_rawgeti(lua, LUA_REGISTRYINDEX, kSupportSlot);
  lua_getfield(lua, -1, "classNames");
  lua_pushvalue(lua, index);
  lua_rawget(lua, -2);
  std::string name = lua_isstring(lua, -1) ? lua_tostring(lua, -1) : "this table";
  // Popped after the copy into `name`, because Lua may free a text that is no longer on the stack.
  lua_pop(lua, 3);
  return name;
}

}  // namespace

void Binding::Define(Role role, const char* name, const Callable& callable) {
  // The tables of the support script's record, in the order of Role.
  static constexpr const char* kParts[] = {"methods", "getters",       "setters",
                                           "class",   "staticGetters", "staticSetters"};
  // Role::Setter, for example, has the value 2 and picks "setters"; a change to the order of Role
  // must be made in kParts too.
  const char* part = kParts[static_cast<int>(role)];
  const Visit lua(*bound_->runtime);
  const OnStack function = PushOverloaded(lua, *bound_, part, name, callable);
  lua.CallSupport("define", {InRegistry{bound_->record}, part, name, function});
  NoteMember(*bound_, name);
}

// The value is handed over once, at binding, with no Member or C++ getter behind it.
void Binding::DefineConstant(const char* name, Argument value) {
  Visit(*bound_->runtime).CallSupport("define", {InRegistry{bound_->record}, "class", name, value});
  NoteMember(*bound_, name);
}

void Binding::Open() { Visit(*bound_->runtime).CallSupport("open", {InRegistry{bound_->record}}); }

void Binding::DefineEvent(const char* name, const Callable& add, const Callable& remove,
                          const Callable& replace) {
  Define(Role::Setter, name, replace);
  const Visit lua(*bound_->runtime);
  // A braced list is evaluated left to right, so the functions are pushed as add, remove, clear.
  // "clear" is no setter part, so `replace` gets a second Member there with isSetter false.
  lua.CallSupport("defineEvent",
                  {InRegistry{bound_->record}, name, PushOverloaded(lua, *bound_, "add", name, add),
                   PushOverloaded(lua, *bound_, "remove", name, remove),
                   PushOverloaded(lua, *bound_, "clear", name, replace)});
}

BoundClass& State::DefineClass(std::string_view name, const stack::NativeType& type,
                               const stack::NativeType* base, void* (*toBase)(void*)) {
  // The name may already belong to a namespace; the type then takes over that BoundClass with its
  // members.
  if (!runtime_->FindClass(type.type)) runtime_->classesByType[&type.type] = &NamedClass(*runtime_, name);
  BoundClass& bound = runtime_->ClassOf(type);
  Place(bound, name);
  // A later file may continue the class without naming its base again.
  const bool impliedBase = base && (base->type == typeid(Component) || base->type == typeid(Asset));
  // After Class<Door, Gate>, a later Class<Door> arrives with the implied Component and keeps
  // Gate. In the opposite order the explicit Gate replaces Component.
  if (base && !(impliedBase && bound.toBase)) {
    bound.toBase = toBase;
    runtime_->SetBase(bound, runtime_->ClassOf(*base));
  }
  return bound;
}

NamespaceBinder State::Namespace(std::string_view name) {
  return NamespaceBinder(NamedClass(*runtime_, name));
}

NamespaceBinder State::ValueType(std::string_view name, const stack::RecordShape& shape) {
  BoundClass& bound = NamedClass(*runtime_, name);
  // The insertion succeeds just once for each type, so makeValueType is not repeated when a later
  // file continues the value type.
  if (runtime_->classesByType.emplace(&shape.type, &bound).second) {
    Visit(*runtime_).CallSupport("makeValueType", {InRegistry{bound.record}});
  }
  return NamespaceBinder(bound);
}

void State::DefineEnum(std::string_view name, const std::vector<EnumEntry>& entries) {
  const Table values = NewTable();
  for (const EnumEntry& entry : entries) values.Set(entry.name, entry.value);
  Visit(*runtime_).CallSupport("place", {name, values});
}

// An unknown name gives an empty Table; otherwise the result is the table that Function and
// Constant members are defined into.
Table State::FindClass(std::string_view name) const {
  const auto found = runtime_->classesByName.find(name);
  if (found == runtime_->classesByName.end()) return {};
  const Visit lua(*runtime_);
  lua_rawgeti(lua, LUA_REGISTRYINDEX, found->second->record);
  lua_getfield(lua, -1, "class");
  return {lua, lua_gettop(lua)};
}

std::vector<std::string> State::ClassNames() const {
  std::vector<std::string> names;
  for (const auto& entry : runtime_->classesByName) names.push_back(entry.first);
  return names;
}

std::vector<std::string> State::MemberNames(std::string_view className) const {
  const auto found = runtime_->classesByName.find(className);
  return found == runtime_->classesByName.end() ? std::vector<std::string>() : found->second->memberNames;
}

// Needs one of the two fields set, which Convert's Read ensures by throwing otherwise; a default
// ComponentClass must not be asked.
bool ComponentClass::Includes(const Component& component) const {
  return type ? type->isInstance(component) : isInstance(component);
}

const ComponentType& ComponentClass::Concrete() const {
  if (!type) throw Error("components of this class cannot be made");
  return *type;
}

ComponentClass Convert<ComponentClass>::Read(lua_State* lua, int index) {
  if (!Matches(lua, index)) stack::Reject(lua, index, "a component class or its name");
  const Runtime& runtime = Runtime::Of(lua);
  const std::string name = lua_istable(lua, index) ? NameOfClass(lua, index) : lua_tostring(lua, index);

  ComponentClass found{ComponentType::Find(name)};
  // A bound name may differ from the C++ one, so the type is looked up again by its native name.
  // If that finds none, isInstance alone still lets Includes work.
  if (const auto named = runtime.classesByName.find(name); named != runtime.classesByName.end()) {
    if (const stack::NativeType* native = named->second->native; native && native->isInstance) {
      found = {ComponentType::Find(ClassName(native->type)), native->isInstance};
    }
  }
  if (!found.type && !found.isInstance) throw stack::Mismatch(name + " is not a component class", index);
  return found;
}

// Looks at the kind alone and leaves the lookup to Read. lua_type is used since lua_isstring would
// accept numbers too.
bool Convert<ComponentClass>::Matches(lua_State* lua, int index) {
  return lua_istable(lua, index) || lua_type(lua, index) == LUA_TSTRING;
}

}  // namespace platform::lua
