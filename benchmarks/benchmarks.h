#pragma once

/// The groups of benchmarks. Each prints its figures, and throws when its work did not really happen.

void MeasureScriptCalls();
void MeasureFightFrames();
void MeasureTableLoading();
void MeasureExtraction();
void MeasureDownload();
void MeasureUnpacking();
void MeasureIdleHour();
void MeasureBattleVisits();
