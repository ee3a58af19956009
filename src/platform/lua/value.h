#pragma once

#include <functional>
#include <utility>
#include <variant>

#include "platform/lua/convert.h"

/// Script values as native code holds them. Main thread only.
namespace platform::lua {

class Value;

/// Keeps a script value alive until its last copy is gone or released. A reference that outlives its
/// state is empty.
class Reference {
 public:
  Reference() = default;
  /// To the value at that place of the stack.
  Reference(lua_State* lua, int index);

  explicit operator bool() const { return Thread() != nullptr; }
  /// Empties this copy.
  void Release() { slot_.reset(); }
  /// Whether both are the same script value, or both empty.
  bool operator==(const Reference& other) const;

  /// Pushes nil when empty or of another state.
  void Push(lua_State* lua) const;

 protected:
  struct Slot;

  /// The state's main thread, or null.
  lua_State* Thread() const;

  std::shared_ptr<const Slot> slot_;
};

/// Where a read puts its result.
struct Receiver {
  template <class T>
  static Receiver Into(std::optional<T>& result) {
    return {[](lua_State* lua, int index, void* into) {
              static_cast<std::optional<T>*>(into)->emplace(Convert<T>::Read(lua, index));
            },
            &result};
  }

  stack::Reader read = nullptr;
  void* into = nullptr;
};

/// A script table. Keys are texts or positions from 1, and metatables are honoured. An empty Table has
/// no entries and ignores writes.
///
///     const int level = unit.Get("level", 0);
///     const auto attrs = unit.Require<std::vector<int32_t>>("attrs");
///     report.NewTable("events").NewTable(1).Set("index", 7).Set("type", "CAST");
class Table : public Reference {
 public:
  using Reference::Reference;

  Value Get(Argument key) const;
  /// None for nil. These three throw Error, naming the key, for a value that is no T.
  template <class T>
  std::optional<T> Find(Argument key) const {
    std::optional<T> result;
    Read(key, Receiver::Into(result));
    return result;
  }
  template <class T>
  T Get(Argument key, T fallback) const {
    return Find<T>(key).value_or(std::move(fallback));
  }
  /// Throws for nil too.
  template <class T>
  T Require(Argument key) const {
    std::optional<T> result = Find<T>(key);
    if (!result) RejectMissing(key);
    return std::move(*result);
  }

  const Table& Set(Argument key, Argument value) const;
  /// Stores a fresh table under the key and answers it.
  Table NewTable(Argument key) const;

  /// The length of the list part.
  int Length() const;
  /// Number keys ascending, then text keys in byte order, then the others.
  std::vector<std::pair<Value, Value>> Entries() const;

 private:
  void Read(Argument key, Receiver receiver) const;
  [[noreturn]] void RejectMissing(Argument key) const;
};

/// A script function. Calls run protected: a script error is thrown as Error with the script's message
/// and trace. **A nil argument is left out, and the later ones move forward.** Calling an empty Function
/// does nothing.
class Function : public Reference {
 public:
  using Reference::Reference;

  /// Answers the first result.
  template <class... A>
  auto Call(const A&... arguments) const {
    return CallWith({Argument(arguments)...});
  }
  Value CallWith(Arguments arguments) const;
  /// Drops the results.
  template <class... A>
  void CallLittleGC(const A&... arguments) const {
    Invoke({Argument(arguments)...}, {});
  }
  /// The first result as an R; none for nil.
  template <class R, class... A>
  std::optional<R> CallFor(const A&... arguments) const;

 private:
  void Invoke(Arguments arguments, Receiver receiver) const;
};

/// Any script value.
class Value {
 public:
  Value() = default;
  Value(std::nullptr_t) {}
  template <std::same_as<bool> T>
  Value(T value) : value_(value) {}
  Value(int32_t value) : value_(static_cast<double>(value)) {}
  Value(double value) : value_(value) {}
  Value(const char* text) : value_(std::string(text)) {}
  Value(std::string text) : value_(std::move(text)) {}
  Value(Table table);
  Value(Function function);
  Value(Handle<Object> object);
  /// The value at that place of the stack.
  static Value At(lua_State* lua, int index);

  bool IsNil() const { return std::holds_alternative<std::monostate>(value_); }
  bool IsBool() const { return std::holds_alternative<bool>(value_); }
  bool IsNumber() const { return std::holds_alternative<double>(value_); }
  bool IsText() const { return std::holds_alternative<std::string>(value_); }
  bool IsTable() const { return std::holds_alternative<Table>(value_); }
  bool IsFunction() const { return std::holds_alternative<Function>(value_); }
  /// A node, a component or an asset; it may have been destroyed.
  bool IsObject() const { return std::holds_alternative<Handle<Object>>(value_); }

  /// Each throws Error for a value of another kind.
  bool AsBool() const;
  double AsNumber() const;
  const std::string& AsText() const;
  /// Each is empty for a value of another kind.
  Table AsTable() const;
  Function AsFunction() const;
  Handle<Object> AsObject() const;

  /// The text form: a text as it is, a number in full without an exponent where it is whole, "true",
  /// "false", "nil", an object's name, else the kind's name.
  std::string ToString() const;

  bool operator==(const Value&) const = default;
  void Push(lua_State* lua) const;

 private:
  std::variant<std::monostate, bool, double, std::string, Table, Function, Handle<Object>, Reference> value_;
};

/// As the last parameter of a bound function: all the remaining arguments.
struct Rest {
  std::vector<Value> values;

  /// For passing them on; good while this object lives.
  std::vector<Argument> AsArguments() const { return std::vector<Argument>(values.begin(), values.end()); }
};

template <class R, class... A>
std::optional<R> Function::CallFor(const A&... arguments) const {
  std::optional<R> result;
  Invoke({Argument(arguments)...}, Receiver::Into(result));
  return result;
}

template <>
struct Convert<Table> {
  static void Push(lua_State* lua, const Table& table) { table.Push(lua); }
  static Table Read(lua_State* lua, int index);
  static bool Matches(lua_State* lua, int index);
};

template <>
struct Convert<Function> {
  static void Push(lua_State* lua, const Function& function) { function.Push(lua); }
  static Function Read(lua_State* lua, int index);
  static bool Matches(lua_State* lua, int index);
};

template <>
struct Convert<Value> {
  static void Push(lua_State* lua, const Value& value) { value.Push(lua); }
  static Value Read(lua_State* lua, int index) { return Value::At(lua, index); }
  static bool Matches(lua_State*, int) { return true; }
};

template <>
struct Convert<Rest> {
  static Rest Read(lua_State* lua, int index);
  static bool Matches(lua_State*, int) { return true; }
};

/// Pushes a function that runs `call` with its arguments on the stack; `call` answers its result count.
void PushClosure(lua_State* lua, std::function<int(lua_State*)> call);

/// Pushes what `call` answers, and says how many values that is.
template <class Call>
int PushResultOf(lua_State* lua, const Call& call) {
  if constexpr (std::is_void_v<decltype(call())>) {
    call();
    return 0;
  } else {
    ConvertOf<decltype(call())>::Push(lua, call());
    return 1;
  }
}

template <class R, class... A>
struct Convert<std::function<R(A...)>> : MatchesOrNil<Function> {
  using Native = std::function<R(A...)>;

  struct ScriptCallback {
    Function function;

    R operator()(A... arguments) const {
      if constexpr (std::is_void_v<R>) {
        function.CallLittleGC(arguments...);
      } else {
        return function.CallFor<R>(arguments...).value_or(R{});
      }
    }
  };

  static Native Read(lua_State* lua, int index) {
    Function function = Convert<Function>::Read(lua, index);
    return function ? Native(ScriptCallback{std::move(function)}) : Native();
  }
  static void Push(lua_State* lua, const Native& native) {
    if (!native) return stack::PushNil(lua);
    if (const auto* script = native.template target<ScriptCallback>()) return script->function.Push(lua);
    PushClosure(lua,
                [native](lua_State* caller) { return Run(caller, native, std::index_sequence_for<A...>()); });
  }
  template <size_t... I>
  static int Run(lua_State* lua, const Native& native, std::index_sequence<I...>) {
    return PushResultOf(lua, [&]() -> R { return native(ConvertOf<A>::Read(lua, I + 1)...); });
  }
};

}  // namespace platform::lua
