/*
 * Declares the one call that registers the components of unit models.
 */
#pragma once

void RegisterModelComponents();
