#pragma once

/// Makes the effect shell, the projectiles, the commander skill's parts and the country view known to
/// templates and scenes.
void RegisterEffectComponents();
