#pragma once

/// Makes the battle's components known to content.
void RegisterBattleComponents();
