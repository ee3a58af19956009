/*
 * Hands out the one set of hooks that PerRun keeps.
 */
#include "platform/widgets/widget_hooks.h"

#include "platform/core/per_run.h"

namespace platform {

WidgetHooks& WidgetHooks::Get() { return PerRun<WidgetHooks>(); }

}  // namespace platform
