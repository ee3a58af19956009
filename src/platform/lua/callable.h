/*
 * Turns functions, methods, fields, variables and events into Callable records of one common
 * shape. FunctionOf and MethodOf deduce the signature and pair the stored pointer with an Invoke
 * made for it and a list of matchers; the Access structs supply the Invoke functions for data.
 * When called, Invoke takes the pointer back out with Target, reads its arguments from fixed stack
 * slots, pushes a result if there is one and returns how many it pushed.
 */
#pragma once

#include <cstring>

#include "platform/lua/value.h"

/// What the binders make of functions and fields. The templates are instantiated once for each
/// signature, not for each member.
namespace platform::lua {

/// One overload of a bound member.
struct Callable {
  using Invoke = int (*)(lua_State*, const Callable&);
  using Matcher = bool (*)(lua_State*, int);

  template <class Pointer>
  Callable(Pointer pointer, Invoke invoke, const Matcher* parameters, bool hasSelf)
      : invoke(invoke), parameters(parameters), hasSelf(hasSelf) {
    // Pointers to members can be larger than plain ones; one that exceeds two machine words stops
    // the build instead of overrunning `target`.
    static_assert(sizeof pointer <= sizeof target);
    std::memcpy(target, &pointer, sizeof pointer);
  }
  // Pointer must be the very type given to the constructor, as the bytes are copied back
  // unchecked.
  template <class Pointer>
  Pointer Target() const {
    Pointer pointer;
    std::memcpy(&pointer, target, sizeof pointer);
    return pointer;
  }

  Invoke invoke;
  // Null in place of a list marks a field, variable or event, which the binder replaces instead of
  // overloading.
  const Matcher* parameters;  ///< Ends with null.
  bool hasSelf;               ///< An object comes before the parameters.
  unsigned char target[2 * sizeof(void*)] = {};
};

// The closing null marks the end and also keeps the array from being empty for a function without
// parameters.
template <class... A>
inline constexpr Callable::Matcher kMatchers[] = {&ConvertOf<A>::Matches..., nullptr};

template <class Pointer, class Indexes, class R, class... A>
struct FunctionCall;

template <class Pointer, size_t... I, class R, class... A>
struct FunctionCall<Pointer, std::index_sequence<I...>, R, A...> {
  static int Invoke([[maybe_unused]] lua_State* lua, const Callable& callable) {
    const auto function = callable.Target<Pointer>();
    if constexpr (std::is_void_v<R>) {
      function(ConvertOf<A>::Read(lua, I + 1)...);
    } else {
      ConvertOf<R>::Push(lua, function(ConvertOf<A>::Read(lua, I + 1)...));
    }
    // The count of results for Lua: 0 for void, otherwise 1.
    return !std::is_void_v<R>;
  }
};

template <class T, class Pointer, class Indexes, class R, class... A>
struct MethodCall;

template <class T, class Pointer, size_t... I, class R, class... A>
struct MethodCall<T, Pointer, std::index_sequence<I...>, R, A...> {
  static int Invoke(lua_State* lua, const Callable& callable) {
    const auto method = callable.Target<Pointer>();
    // The object takes slot 1, which is why the parameters below start at I + 2.
    T& self = Convert<T>::Read(lua, 1);
    if constexpr (!std::is_member_pointer_v<Pointer> && std::is_void_v<R>) {
      method(self, ConvertOf<A>::Read(lua, I + 2)...);
    } else if constexpr (!std::is_member_pointer_v<Pointer>) {
      ConvertOf<R>::Push(lua, method(self, ConvertOf<A>::Read(lua, I + 2)...));
    } else if constexpr (std::is_void_v<R>) {
      (self.*method)(ConvertOf<A>::Read(lua, I + 2)...);
    } else {
      ConvertOf<R>::Push(lua, (self.*method)(ConvertOf<A>::Read(lua, I + 2)...));
    }
    return !std::is_void_v<R>;
  }
  // The matchers leave out the object: a function taking (Door&, float) has one, for the float,
  // and hasSelf accounts for the rest.
  static Callable Of(Pointer method) { return {method, &Invoke, kMatchers<A...>, true}; }
};

template <class R, class... A>
Callable FunctionOf(R (*function)(A...)) {
  using Call = FunctionCall<R (*)(A...), std::index_sequence_for<A...>, R, A...>;
  return {function, &Call::Invoke, kMatchers<A...>, false};
}
// The plus turns a lambda without captures into a function pointer; one with captures does not
// compile.
template <class Lambda>
requires std::is_class_v<Lambda> Callable FunctionOf(Lambda lambda) { return FunctionOf(+lambda); }

// C may be a base of T, since `&Door::Open` names the base when Open is inherited; the object is
// still read as a T.
template <class T, class C, class R, class... A>
Callable MethodOf(R (C::*method)(A...)) {
  return MethodCall<T, decltype(method), std::index_sequence_for<A...>, R, A...>::Of(method);
}
template <class T, class C, class R, class... A>
Callable MethodOf(R (C::*method)(A...) const) {
  return MethodCall<T, decltype(method), std::index_sequence_for<A...>, R, A...>::Of(method);
}
template <class T, class Self, class R, class... A>
Callable MethodOf(R (*function)(Self, A...)) {
  return MethodCall<T, decltype(function), std::index_sequence_for<A...>, R, A...>::Of(function);
}
template <class T, class Lambda>
requires std::is_class_v<Lambda> Callable MethodOf(Lambda lambda) { return MethodOf<T>(+lambda); }

template <class T, class F>
struct FieldAccess {
  // Gives a reference into the object itself, so Set and the event functions change it in place.
  static F& In(lua_State* lua, const Callable& callable) {
    return Convert<T>::Read(lua, 1).*callable.Target<F T::*>();
  }
  static int Get(lua_State* lua, const Callable& callable) {
    ConvertOf<F>::Push(lua, In(lua, callable));
    return 1;
  }
  static int Set(lua_State* lua, const Callable& callable) {
    In(lua, callable) = Convert<F>::Read(lua, 2);
    return 0;
  }
};

template <class F>
struct VariableAccess {
  static int Get(lua_State* lua, const Callable& callable) {
    ConvertOf<F>::Push(lua, *callable.Target<F*>());
    return 1;
  }
  // There is no object here, so the new value is in slot 1, not 2 as for a field.
  static int Set(lua_State* lua, const Callable& callable) {
    *callable.Target<F*>() = Convert<F>::Read(lua, 1);
    return 0;
  }
};

template <class T, class E>
struct EventAccess : FieldAccess<T, E> {
  using FieldAccess<T, E>::In;
  using Listener = Convert<typename E::Listener>;

  // The number pushed here is the id that a script later passes to Remove.
  static int Add(lua_State* lua, const Callable& callable) {
    stack::PushNumber(lua, In(lua, callable).Add(Listener::Read(lua, 2)));
    return 1;
  }
  static int Remove(lua_State* lua, const Callable& callable) {
    In(lua, callable).Remove(Convert<uint32_t>::Read(lua, 2));
    return 0;
  }
  static int Replace(lua_State* lua, const Callable& callable) {
    In(lua, callable).Set(Listener::Read(lua, 2));
    return 0;
  }
};

}  // namespace platform::lua
