#pragma once

namespace platform {
class Component;
}

namespace platform::lua {

class State;

/// Gives the scripts the global `Routine`, whose resumable steps run as routines of `owner`.
void OpenRoutines(State& state, Component& owner);

}  // namespace platform::lua
