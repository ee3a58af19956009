/*
 * Declares the one call that registers the scenery's component types.
 */
#pragma once

void RegisterSceneryComponents();
