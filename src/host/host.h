#pragma once

#include <memory>

#include "host/options.h"
#include "platform/scene/engine.h"

namespace platform {
class Window;
}

/// One run of a packed game on the emulated phone. The program is `Host(options).Run()`; a test can run
/// the frames itself and look at the game in between.
class Host {
 public:
  /// Sets the device up and mounts the package; nothing of the game runs yet. Throws when it cannot.
  explicit Host(HostOptions options);
  ~Host();

  /// Runs frames until the game quits, then finishes.
  ExitStatus Run();

  /// False once the game has quit or failed, the frames are used up, or Interrupt was called.
  bool IsRunning() const;
  /// Before the first frame it loads the first scene. With a window it keeps the game's frame rate.
  void RunFrame();
  /// Tells the game that it is quitting and destroys it.
  ExitStatus Finish();

  /// Ends the run like a quit. For a signal handler.
  static void Interrupt();

 private:
  void MountPackage();
  void LoadFirstScene();
  float AwaitFrame();

  const HostOptions options_;
  platform::Engine engine_;
  std::unique_ptr<platform::Window> window_;
  int64_t framesRun_ = 0;
  /// On the steady clock, in seconds.
  double lastFrameStart_ = 0;
};
