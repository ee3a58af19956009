#pragma once

/// Makes the foundation's components known to content and scripts.
void RegisterFoundationComponents();
