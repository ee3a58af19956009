#pragma once

#include "platform/lua/callable.h"
#include "platform/lua/state.h"

namespace platform {
class Asset;
class Component;
struct ComponentType;
}  // namespace platform

/// Binding a member takes one line:
///
///     lua.Class<Door, Component>("Door")
///         .Method("Open", &Door::Open)
///         .Method("Close", [](Door& door, std::optional<float> delay) { door.Close(delay.value_or(0)); })
///         .Property("locked", &Door::IsLocked, &Door::SetLocked)
///         .Field("speed", &Door::speed)
///         .Event("onOpened", &Door::onOpened)
///         .Function("Get", &Door::Get);
///     lua.Namespace("Corvane.Util").Function("md5", &Corvane::Util::md5);
///
/// A lambda captures nothing. Default arguments are not seen: use std::optional, as above. A name bound
/// twice is overloaded, and the first overload that fits the arguments exactly wins; pick one of a C++
/// overload set with `Overload<int, int>(&Random)`. See Convert for the types.
namespace platform::lua {

template <class... A>
struct OverloadPicker {
  template <class R>
  constexpr auto operator()(R (*function)(A...)) const {
    return function;
  }
  template <class R, class C>
  constexpr auto operator()(R (C::*method)(A...)) const {
    return method;
  }
  template <class R, class C>
  constexpr auto operator()(R (C::*method)(A...) const) const {
    return method;
  }
};
template <class... A>
inline constexpr OverloadPicker<A...> Overload;

/// As a parameter: a component class, given as its class table or by name.
struct ComponentClass {
  const ComponentType* type = nullptr;  ///< Null for a class that cannot be made.
  bool (*isInstance)(const Object&) = nullptr;

  bool Includes(const Component& component) const;
  /// Throws Error for a class that cannot be made.
  const ComponentType& Concrete() const;
};

template <>
struct Convert<ComponentClass> {
  static ComponentClass Read(lua_State* lua, int index);
  static bool Matches(lua_State* lua, int index);
};

/// The non-template half of every binder.
class Binding {
 protected:
  enum class Role { Method, Getter, Setter, Function, StaticGetter, StaticSetter };

  explicit Binding(BoundClass& bound) : bound_(&bound) {}

  void Define(Role role, const char* name, const Callable& callable);
  void DefineConstant(const char* name, Argument value);
  void Open();
  void DefineEvent(const char* name, const Callable& add, const Callable& remove, const Callable& replace);

 private:
  BoundClass* bound_;
};

/// The class-wide members, which scripts reach with a dot.
template <class Self>
class StaticBinder : protected Binding {
 public:
  explicit StaticBinder(BoundClass& bound) : Binding(bound) {}

  /// The one named "New" also runs when the class itself is called.
  template <class F>
  Self& Function(const char* name, F function) {
    return Add(Role::Function, name, FunctionOf(function));
  }
  template <class F>
  Self& Variable(const char* name, F* variable) {
    if constexpr (!std::is_const_v<F>) {
      Add(Role::StaticSetter, name, {variable, &VariableAccess<F>::Set, nullptr, false});
    }
    return Add(Role::StaticGetter, name, {variable, &VariableAccess<F>::Get, nullptr, false});
  }
  template <class Get>
  Self& StaticProperty(const char* name, Get get) {
    return Add(Role::StaticGetter, name, FunctionOf(get));
  }
  template <class Get, class Set>
  Self& StaticProperty(const char* name, Get get, Set set) {
    Add(Role::StaticSetter, name, FunctionOf(set));
    return StaticProperty(name, get);
  }
  Self& Constant(const char* name, Argument value) {
    DefineConstant(name, value);
    return static_cast<Self&>(*this);
  }
  /// Scripts may put members of their own into the class's table; for any other class that is an error.
  Self& OpenToScripts() {
    Open();
    return static_cast<Self&>(*this);
  }

 protected:
  Self& Add(Role role, const char* name, const Callable& callable) {
    Define(role, name, callable);
    return static_cast<Self&>(*this);
  }
};

class NamespaceBinder : public StaticBinder<NamespaceBinder> {
 public:
  using StaticBinder::StaticBinder;
};

template <class T>
class ClassBinder : public StaticBinder<ClassBinder<T>> {
  using Role = Binding::Role;

 public:
  using StaticBinder<ClassBinder>::StaticBinder;

  template <class... A>
  ClassBinder& Constructor() {
    return this->Function("New", &Make<A...>);
  }
  /// A member function, or a function whose first parameter takes a T&. Likewise for properties.
  template <class F>
  ClassBinder& Method(const char* name, F method) {
    return this->Add(Role::Method, name, MethodOf<T>(method));
  }
  template <class Get>
  ClassBinder& Property(const char* name, Get get) {
    return this->Add(Role::Getter, name, MethodOf<T>(get));
  }
  template <class Get, class Set>
  ClassBinder& Property(const char* name, Get get, Set set) {
    this->Add(Role::Setter, name, MethodOf<T>(set));
    return Property(name, get);
  }
  template <class F, class C>
  ClassBinder& Field(const char* name, F C::*field) {
    F T::*own = field;
    if constexpr (!std::is_const_v<F>)
      this->Add(Role::Setter, name, {own, &FieldAccess<T, F>::Set, nullptr, true});
    return this->Add(Role::Getter, name, {own, &FieldAccess<T, F>::Get, nullptr, true});
  }
  /// A platform::Event. Scripts write `id = x.name:Add(f)`, `x.name:Remove(id)` and `x.name:Clear()`;
  /// `x.name = f` replaces all listeners.
  template <class E, class C>
  ClassBinder& Event(const char* name, E C::*event) {
    using Access = EventAccess<T, E>;
    E T::*own = event;
    this->DefineEvent(name, {own, &Access::Add, nullptr, true}, {own, &Access::Remove, nullptr, true},
                      {own, &Access::Replace, nullptr, true});
    return *this;
  }

 private:
  template <class... A>
  static std::shared_ptr<T> Make(A... arguments) {
    return std::make_shared<T>(std::forward<A>(arguments)...);
  }
};

template <class T, class Base>
ClassBinder<T> State::Class(std::string_view name) {
  if constexpr (!std::is_void_v<Base>) {
    const auto toBase = [](void* object) -> void* { return static_cast<Base*>(static_cast<T*>(object)); };
    return ClassBinder<T>(DefineClass(name, kNativeType<T>, &kNativeType<Base>, toBase));
  } else if constexpr (std::is_base_of_v<Component, T> && !std::is_same_v<Component, T>) {
    return Class<T, Component>(name);
  } else if constexpr (std::is_base_of_v<Asset, T> && !std::is_same_v<Asset, T>) {
    return Class<T, Asset>(name);
  } else {
    return ClassBinder<T>(DefineClass(name, kNativeType<T>, nullptr, nullptr));
  }
}

}  // namespace platform::lua
