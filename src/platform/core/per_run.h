#pragma once

#include <atomic>
#include <functional>

/// Class-wide state that lasts for one run of the engine, so that a second run in the same process
/// finds nothing of the first. Main thread only.
namespace platform {

/// Runs once when the current run ends, after every scene is gone; the latest registered goes first.
void AtEndOfRun(std::function<void()> cleanUp);

/// The run's one T, made on first use. For services and for a module's private state.
template <class T>
T& PerRun() {
  static T* instance = nullptr;
  if (!instance) {
    instance = new T();
    AtEndOfRun([] {
      delete instance;
      instance = nullptr;
    });
  }
  return *instance;
}

/// Gives plain class-wide variables their first values back after every run. Define one below the
/// variables, in the same .cpp file:
///
///     bool Settings::sound = true;
///     static const ResetEachRun reset(Settings::sound, Settings::volume);
class ResetEachRun {
 public:
  template <class... T>
  explicit ResetEachRun(T&... variables) {
    (Register([&variables, first = ValueOf(variables)] { variables = first; }), ...);
  }

 private:
  template <class T>
  static T ValueOf(const T& variable) {
    return variable;
  }
  template <class T>
  static T ValueOf(const std::atomic<T>& variable) {
    return variable;
  }

  static void Register(std::function<void()> reset);
};

/// For the engine's tear-down.
void EndRun();

}  // namespace platform
