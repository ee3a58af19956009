#pragma once

/// Gives the widget toolkit its click sound and its calls into the scripts, for this run.
void InstallWidgetHooks();
