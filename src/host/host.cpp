/*
 * Carries one run of a game from set-up through its frames to an exit status. The constructor
 * prepares the device, the package and the plug-ins; Run repeats RunFrame while IsRunning holds,
 * then calls Finish. The first scene loads inside the first RunFrame, so a caller that drives the
 * frames itself gets it too. With a window each step is the measured time since the last frame,
 * and without one it is a fixed 1/60 s.
 */
#include "host/host.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <utility>

#include "bindings/all_components.h"
#include "bindings/bindings.h"
#include "bridge/script/lua_manager.h"
#include "host/plugins/plugins.h"
#include "host/start_settings.h"
#include "platform/assets/built_in.h"
#include "platform/assets/bundle.h"
#include "platform/assets/scene_load.h"
#include "platform/audio/audio.h"
#include "platform/core/application.h"
#include "platform/core/clock.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/device/screen.h"
#include "platform/device/window.h"
#include "platform/scene/scene.h"

using namespace platform;

namespace {

constexpr int kFrameRate = 60;
/// A longer stall, such as a dragged window, does not count as game time.
constexpr double kLongestFrame = 1.0 / 3;

// A signal handler has no Host at hand, so the flag belongs to the whole process. The constructor
// clears it, or an interrupt of an earlier run would end the next one before its first frame.
std::atomic<bool> isInterrupted = false;

}  // namespace

Host::Host(HostOptions options) : options_(std::move(options)), engine_(options_.seed) {
  isInterrupted = false;
  if (options_.verbose) Log::SetEcho(Log::Echo::Always);
  RegisterAllComponents();
  LuaManager::bindClasses = BindAll;
  MountPackage();
  Device::Configure({.packageFolder = options_.package,
                     .dataFolder = options_.data,
                     .reachability = options_.offline ? Reachability::None : Reachability::LocalNetwork,
                     .unattended = options_.unattended});
  Screen::SetSize(options_.screenWidth, options_.screenHeight);
  InstallPlugins();
  ApplyStartSettings(options_.settings);
  // Leaves window_ null, which RunFrame takes as the sign to use fixed steps and not to sleep.
  if (options_.headless) return;
  window_ = std::make_unique<Window>("Velquorin");
  Audio::OpenDevice();
}

// Defined here because the header only declares Window, and unique_ptr needs the complete type to
// delete it.
Host::~Host() = default;

void Host::MountPackage() {
  const std::filesystem::path file = options_.package / BuiltIn::kBundleFile;
  const std::optional<std::string> bytes = Files::Read(file);
  if (!bytes) throw std::runtime_error(fmt::format("there is no package: {} cannot be read", file.string()));
  const std::shared_ptr<Bundle> bundle = Bundle::FromMemory(*bytes, file);
  if (!bundle) throw std::runtime_error("the package is damaged; pack it again");
  BuiltIn::Mount(bundle);
}

void Host::LoadFirstScene() {
  const std::string& name = BuiltIn::Settings().firstScene;
  if (name.empty()) {
    Application::Fail(BuiltIn::kNoFirstScene);
  } else if (!SceneLoad::Now(name, SceneMode::Single)) {
    Application::Fail(BuiltIn::FirstSceneFailure(name));
  }
  // Taken after the load, so that the loading time does not count towards the first frame.
  lastFrameStart_ = Clock::MonotonicSeconds();
}

ExitStatus Host::Run() {
  while (IsRunning()) RunFrame();
  return Finish();
}

bool Host::IsRunning() const {
  return !Application::IsQuitting() && !isInterrupted && framesRun_ < options_.frames.value_or(INT64_MAX);
}

void Host::RunFrame() {
  if (framesRun_++ == 0) LoadFirstScene();
  if (!window_) return engine_.RunFrame(1.f / kFrameRate);
  const float seconds = AwaitFrame();
  window_->PumpEvents();
  engine_.RunFrame(seconds);
}

float Host::AwaitFrame() {
  const int rate = Device::TargetFrameRate() > 0 ? Device::TargetFrameRate() : kFrameRate;
  const double due = lastFrameStart_ + 1.0 / rate;
  // A frame that is already late gives a negative duration, for which sleep_for returns at once.
  std::this_thread::sleep_for(std::chrono::duration<double>(due - Clock::MonotonicSeconds()));
  const double now = Clock::MonotonicSeconds();
  // The start moves to the present even when the step is cut, so lost time is never made up: after
  // a stall of 2 s the game advances by 1/3 s and goes on from there.
  return static_cast<float>(std::min(now - std::exchange(lastFrameStart_, now), kLongestFrame));
}

ExitStatus Host::Finish() {
  Scenes::Broadcast({kApplicationQuit});
  // Now, not with the engine, so that an error in a destruction step still counts.
  Scenes::DestroyAll();
  // A failure outranks logged errors: a run with both ends as CannotGoOn.
  if (!Application::Failure().empty()) return ExitStatus::CannotGoOn;
  return Log::UnhandledCount() > 0 ? ExitStatus::UnhandledError : ExitStatus::Success;
}

void Host::Interrupt() { isInterrupted = true; }
