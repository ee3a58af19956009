/*
 * Offers one call that registers the battle flow's component types.
 */
#pragma once

void RegisterFlowComponents();
