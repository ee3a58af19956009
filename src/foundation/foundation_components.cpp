/*
 * Registers both component types in one call, as template arguments.
 */
#include "foundation/foundation_components.h"

#include "foundation/delay.h"
#include "foundation/delay_to_invoke.h"

void RegisterFoundationComponents() { platform::RegisterComponents<Delay, DelayToInvoke>(); }
