#pragma once

/// Makes the bridge's components known to content and scripts.
void RegisterBridgeComponents();
