#pragma once

#include "platform/lua/value.h"
#include "platform/scene/component.h"

namespace platform::lua {

class State;

/// Raises the scripts' per-frame events "UpdateBeat", "LateUpdateBeat" and "FixedUpdateBeat".
class Looper : public Component {
 public:
  /// The events are read when the looper starts. If one is missing, it fails and removes itself.
  void Attach(State& state);

  void OnStarted() override;
  void OnFixedStep() override;
  void OnFrameStep() override;
  void OnLateStep() override;

 private:
  Function FindEvent(const char* name);

  Function findEvent_;
  Function update_;
  Function lateUpdate_;
  Function fixedUpdate_;
};

}  // namespace platform::lua
