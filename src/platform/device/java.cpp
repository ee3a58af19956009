/*
 * Models Java objects as tables of C++ functions, found by method name and argument count, with
 * arguments and results passed as variants. A class is itself such an object in a registry kept
 * for the run, and constructing is a call to its method named kConstructor. Work for the UI thread
 * passes through the activity's own method into a queue that one extra thread drains, while
 * messages to nodes go the other way through MainThread::Post. A mutex guards the registry, but
 * the method tables have no lock.
 */
#include "platform/device/java.h"

#include <fmt/format.h>

#include <mutex>
#include <thread>

#include "platform/core/locked_queue.h"
#include "platform/core/log.h"
#include "platform/core/main_thread.h"
#include "platform/core/numbers.h"
#include "platform/core/per_run.h"
#include "platform/scene/scene.h"

namespace platform {

JavaValue::JavaValue(JavaRef value) {
  // A null reference leaves the variant at std::monostate, so IsNull sees it and Describe has no
  // null object to dereference.
  if (value) value_ = std::move(value);
}

template <class T>
const T& JavaValue::As(std::string_view kind) const {
  // The result points into this value and lives no longer than it does.
  const T* value = std::get_if<T>(&value_);
  if (!value) throw JavaError(fmt::format("Expected a Java {}, found {}", kind, Describe()));
  return *value;
}

bool JavaValue::AsBool() const { return As<bool>("boolean"); }
// Integers of both widths are stored as int64_t, so this reads the wide one and narrows it.
int32_t JavaValue::AsInt() const { return SaturateToInt32(AsLong()); }
int64_t JavaValue::AsLong() const { return As<int64_t>("integer"); }
const std::string& JavaValue::AsText() const { return As<std::string>("text"); }
const std::vector<std::string>& JavaValue::AsTexts() const {
  return As<std::vector<std::string>>("text array");
}
const JavaRef& JavaValue::AsObject() const { return As<JavaRef>("object"); }

std::string JavaValue::Describe() const {
  struct Describer {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(bool flag) const { return flag ? "true" : "false"; }
    std::string operator()(int64_t number) const { return std::to_string(number); }
    // The quotes tell the text "12" from the number 12. Texts inside an array are joined without
    // them.
    std::string operator()(const std::string& text) const { return '"' + text + '"'; }
    std::string operator()(const std::vector<std::string>& texts) const {
      return fmt::format("[{}]", fmt::join(texts, ", "));
    }
    std::string operator()(const JavaRef& object) const { return object->ClassName(); }
  };
  return std::visit(Describer{}, value_);
}

JavaObject& JavaObject::Add(std::string name, size_t argumentCount, Method method) {
  // Overloads differ by argument count, not by type. Adding the same name and count again replaces
  // the earlier method.
  methods_[{std::move(name), argumentCount}] = std::move(method);
  return *this;
}

JavaValue JavaObject::Call(std::string_view method, const JavaArguments& arguments) const {
  const auto found = methods_.find({std::string(method), arguments.size()});
  if (found == methods_.end()) {
    throw JavaError(
        fmt::format("{} has no method {} of {} argument(s)", className_, method, arguments.size()));
  }
  return found->second(arguments);
}

namespace Java {
namespace {

// Each thread has its own copy, and Run sets only that of the UI thread, so IsUiThread needs no
// lock.
thread_local bool onUiThread = false;

/// Starts with its first work. Work that still waits when it is destroyed is dropped.
class UiThread {
 public:
  void Post(JavaRef runnable) {
    waiting_.Push(std::move(runnable));
    // Posts may race to be the first; call_once lets just one of them start the thread.
    std::call_once(started_, [this] { thread_ = std::jthread([this](std::stop_token stop) { Run(stop); }); });
  }

 private:
  void Run(std::stop_token stop) {
    onUiThread = true;
    while (const std::optional<JavaRef> runnable = waiting_.Await(stop)) {
      // The guard wraps one runnable at a time, inside the loop, so a failure concerns that
      // runnable and not the loop.
      RunGuarded(Activity{"the UI thread"}, [&] { (*runnable)->Call("run"); });
    }
  }

  LockedQueue<JavaRef> waiting_;
  std::once_flag started_;
  // Declared last, so it is destroyed first: its destructor requests the stop and joins while the
  // queue still exists.
  std::jthread thread_;
};

struct Runtime {
  Runtime() {
    // Call has matched a count of 1, so arguments[0] exists. A null or a non-object throws in the
    // calling thread, before anything is queued.
    activity->Define("runOnUiThread", 1,
                     [this](const JavaArguments& arguments) { uiThread.Post(arguments[0].AsObject()); });
  }

  const JavaRef activity = JavaObject::Make("android.app.Activity");
  std::mutex mutex;
  std::map<std::string, JavaRef, std::less<>> classes;
  /// Last, so that it has stopped before the rest goes. That is also why the UI thread may use PerRun.
  UiThread uiThread;
};

}  // namespace

void RegisterClass(JavaRef javaClass) {
  Runtime& runtime = PerRun<Runtime>();
  const std::lock_guard lock(runtime.mutex);
  runtime.classes[javaClass->ClassName()] = javaClass;
}

JavaRef FindClass(std::string_view name) {
  Runtime& runtime = PerRun<Runtime>();
  const std::lock_guard lock(runtime.mutex);
  const auto found = runtime.classes.find(name);
  if (found == runtime.classes.end()) throw JavaError(fmt::format("There is no Java class {}", name));
  // The caller gets its own shared reference and the lock ends here. CallStatic thus runs the
  // method unlocked, and that method may look up or register classes itself without deadlock.
  return found->second;
}

JavaValue CallStatic(std::string_view className, std::string_view method, const JavaArguments& arguments) {
  return FindClass(className)->Call(method, arguments);
}

JavaRef New(std::string_view className, const JavaArguments& arguments) {
  // The constructor method must answer an object; one that answers nothing yields null and so a
  // JavaError.
  return CallStatic(className, kConstructor, arguments).AsObject();
}

JavaRef CurrentActivity() { return PerRun<Runtime>().activity; }

JavaRef Runnable(std::function<void()> run) {
  JavaRef runnable = JavaObject::Make("java.lang.Runnable");
  runnable->Define("run", 0, [run = std::move(run)](const JavaArguments&) { run(); });
  return runnable;
}

void RunOnUiThread(std::function<void()> work) {
  CurrentActivity()->Call("runOnUiThread", {Runnable(std::move(work))});
}

bool IsUiThread() { return onUiThread; }

void SendMessage(std::string nodeName, std::string method, std::string text) {
  MainThread::Post([nodeName = std::move(nodeName), method = std::move(method), text = std::move(text)] {
    // The node is looked up when the task runs, not when the message is sent, so a node that has
    // gone by then leads to the warning.
    const Handle<Node> node = Scenes::FindNode(nodeName);
    if (!node || !node->Send({method, text})) {
      Log::Warning(fmt::format("No node \"{}\" takes the plug-in message {}", nodeName, method));
    }
  });
}

}  // namespace Java
}  // namespace platform
