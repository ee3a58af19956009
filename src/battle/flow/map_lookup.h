#pragma once

#include <optional>

#include "config/config_error.h"
#include "foundation/debugger.h"

/// Runs a look-up in the battle map. What the map lacks is logged and answered with none, so that a gap
/// in a map cannot stop a battle half-way through a step.
template <class LookUp>
auto TryMapLookUp(const LookUp& lookUp) -> std::optional<decltype(lookUp())> {
  try {
    return lookUp();
  } catch (const ConfigError& error) {
    Debugger::LogError(error.what());
    return std::nullopt;
  }
}
