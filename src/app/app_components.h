#pragma once

/// Makes start-up's and scene entry's components known to content and scripts.
void RegisterAppComponents();
