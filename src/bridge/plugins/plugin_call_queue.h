#pragma once

#include "platform/core/event.h"
#include "platform/core/main_thread.h"

/// The hand-off of plug-in results to the main thread, which alone may call the scripts.
namespace PluginCallQueue {

/// Any thread. The engine drains the queue at the start of every frame, in posting order.
inline void Post(platform::Action action) { platform::MainThread::Post(std::move(action)); }

}  // namespace PluginCallQueue
