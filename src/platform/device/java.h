#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

class JavaObject;
using JavaRef = std::shared_ptr<JavaObject>;

/// A missing class or method, a value of the wrong kind, or a failure inside a plug-in.
class JavaError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// An argument or a result; null by default. Byte arrays travel as texts.
class JavaValue {
 public:
  JavaValue() = default;
  JavaValue(bool value) : value_(value) {}
  JavaValue(int32_t value) : value_(int64_t{value}) {}
  JavaValue(int64_t value) : value_(value) {}
  JavaValue(const char* value) : value_(std::string(value)) {}
  JavaValue(std::string value) : value_(std::move(value)) {}
  JavaValue(std::vector<std::string> value) : value_(std::move(value)) {}
  JavaValue(JavaRef value);

  bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }
  /// Each throws JavaError for a value of another kind.
  bool AsBool() const;
  int32_t AsInt() const;
  int64_t AsLong() const;
  const std::string& AsText() const;
  const std::vector<std::string>& AsTexts() const;
  const JavaRef& AsObject() const;

  /// For log lines.
  std::string Describe() const;

 private:
  template <class T>
  const T& As(std::string_view kind) const;

  std::variant<std::monostate, bool, int64_t, std::string, std::vector<std::string>, JavaRef> value_;
};

using JavaArguments = std::vector<JavaValue>;

/// Methods by name: a Java object, the class-wide side of a Java class, or a native proxy for a Java
/// interface. Define the methods before the object is shared; after that any thread may call.
class JavaObject {
 public:
  using Method = std::function<JavaValue(const JavaArguments&)>;

  explicit JavaObject(std::string className) : className_(std::move(className)) {}
  static JavaRef Make(std::string className) { return std::make_shared<JavaObject>(std::move(className)); }

  const std::string& ClassName() const { return className_; }

  /// `body` takes the arguments and answers a JavaValue or nothing.
  template <class Body>
  JavaObject& Define(std::string name, size_t argumentCount, Body body) {
    if constexpr (std::is_void_v<std::invoke_result_t<Body, const JavaArguments&>>) {
      return Add(std::move(name), argumentCount, [body = std::move(body)](const JavaArguments& arguments) {
        body(arguments);
        return JavaValue();
      });
    } else {
      return Add(std::move(name), argumentCount, std::move(body));
    }
  }

  /// Throws JavaError when there is no method of that name and number of arguments.
  JavaValue Call(std::string_view method, const JavaArguments& arguments = {}) const;

 private:
  JavaObject& Add(std::string name, size_t argumentCount, Method method);

  std::string className_;
  std::map<std::pair<std::string, size_t>, Method> methods_;
};

/// The bridge to the Android plug-ins, for the main thread and the UI thread. The host registers the
/// plug-ins' classes, and their methods on the activity, before the game starts.
namespace Java {

/// The class-wide method that stands for a class's constructor.
inline constexpr std::string_view kConstructor = "<init>";

/// Replaces a class of the same name.
void RegisterClass(JavaRef javaClass);
/// The class-wide side of a class. Throws JavaError when there is no such class.
JavaRef FindClass(std::string_view name);
JavaValue CallStatic(std::string_view className, std::string_view method,
                     const JavaArguments& arguments = {});
JavaRef New(std::string_view className, const JavaArguments& arguments = {});

/// The player's activity. Of itself it has only "runOnUiThread", which takes a Runnable.
JavaRef CurrentActivity();
/// A proxy for "java.lang.Runnable".
JavaRef Runnable(std::function<void()> run);
/// Queues the work on the UI thread, a real second thread. An exception there is reported as
/// unhandled. The work may outlast the game's objects, so it must own what it touches.
void RunOnUiThread(std::function<void()> work);
bool IsUiThread();

/// A plug-in's way back: at the start of the next frame the active node of that name gets the message,
/// with the text as its argument. A message that nobody takes is a warning. Any thread.
void SendMessage(std::string nodeName, std::string method, std::string text);

}  // namespace Java
}  // namespace platform
