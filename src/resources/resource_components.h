#pragma once

/// Makes the loaders and the template library known to content and scripts.
void RegisterResourceComponents();
