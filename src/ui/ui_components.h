#pragma once

/// Registers the interface floor's components, and installs its callbacks in the floors below. Call it for
/// each run.
void RegisterUiComponents();
