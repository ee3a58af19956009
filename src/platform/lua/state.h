#pragma once

#include <memory>
#include <string_view>

#include "platform/lua/value.h"

namespace platform::lua {

class FileLoader;
class NamespaceBinder;
class Runtime;
struct BoundClass;
template <class T>
class ClassBinder;

/// One Lua state with the standard libraries. Whatever runs a script throws Error when the script
/// fails, and the state stays usable. Main thread only.
class State {
 public:
  /// Scripts find their files through the loader; without one they find none.
  explicit State(std::shared_ptr<FileLoader> loader = nullptr);
  State(const State&) = delete;
  State& operator=(const State&) = delete;
  /// A script that is running, and so is the cause of this, still runs to its end.
  ~State();

  /// Makes `require "pb"` answer the protocol-buffer module.
  void OpenProtobuf();
  /// The same for "cjson" and "cjson.safe".
  void OpenJson();
  /// Defines the three per-frame events that a Looper raises.
  void Start();

  /// Each answers the chunk's first result. A missing file is an Error.
  Value DoString(std::string_view source, std::string_view chunkName = "text");
  Value DoFile(std::string_view name);
  /// Whether DoFile would find the file.
  bool HasFile(std::string_view name) const;

  Table Globals() const;
  Table NewTable() const;
  /// The global at a dotted path such as "Network.OnSocket"; nil when any part is missing.
  Value Find(std::string_view path) const;
  /// The same, and an error line when it is missing or of another kind.
  Table GetTable(std::string_view path) const;
  Function GetFunction(std::string_view path) const;
  /// Like Function::Call. A missing function is skipped silently.
  Value Call(std::string_view path, Arguments arguments = {}) const;

  void CollectGarbage();

  // Binding; include "platform/lua/binder.h". A dotted name lies in nested tables. Asking again for a
  // name continues it, and classes may be bound in any order.

  /// Base is the nearest bound base class; Component, Asset and Object need no mention.
  template <class T, class Base = void>
  ClassBinder<T> Class(std::string_view name);
  NamespaceBinder Namespace(std::string_view name);
  /// For a type that crosses as a table of numbers. Its functions serve as methods too, and those named
  /// "__add" and the like as operators.
  NamespaceBinder ValueType(std::string_view name, const stack::RecordShape& shape);
  template <NamedEnum E>
  void Enum(std::string_view name) {
    DefineEnum(name, EnumEntries<E>());
  }

  /// The table of the class or namespace bound under that name, or an empty Table.
  Table FindClass(std::string_view name) const;
  /// Every bound class and namespace, in byte order.
  std::vector<std::string> ClassNames() const;
  /// Every member that one of them binds itself, in the order of binding.
  std::vector<std::string> MemberNames(std::string_view className) const;

  /// The main thread, for code that speaks Lua's own interface.
  lua_State* Thread() const;

 private:
  BoundClass& DefineClass(std::string_view name, const stack::NativeType& type, const stack::NativeType* base,
                          void* (*toBase)(void*));
  void DefineEnum(std::string_view name, const std::vector<EnumEntry>& entries);

  std::shared_ptr<Runtime> runtime_;
  std::shared_ptr<FileLoader> loader_;
};

}  // namespace platform::lua
