#pragma once

#include <functional>

namespace platform::MainThread {

bool IsCurrent();

/// Hands work from any thread to the start of the next frame, in posting order. Work that is still
/// waiting when the run ends is dropped.
void Post(std::function<void()> work);

/// For the engine's frame loop and tear-down.
void RunPosted();
void DropPosted();

}  // namespace platform::MainThread
