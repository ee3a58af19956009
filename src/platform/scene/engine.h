#pragma once

#include <cstdint>

namespace platform {

/// One run of the engine. Only one exists at a time; destroying it destroys every scene and resets
/// all class-wide state.
class Engine {
 public:
  explicit Engine(uint64_t seed = 0);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  /// Runs one frame of that many real seconds.
  void RunFrame(float seconds);
};

}  // namespace platform
