#pragma once

/// Also lets the scripts see the placements of carousels with the Artifact view rule, for this run.
void RegisterListComponents();
