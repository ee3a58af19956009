#include "ui/pages/page_model.h"

#include <algorithm>

#include "platform/core/clock.h"
#include "platform/core/per_run.h"

namespace Corvane {
namespace {

constexpr double kKeepClosedSeconds = 5;

double lastStamp = 0;
const platform::ResetEachRun reset(lastStamp);

/// The clock stands still within a frame, so each reading is moved just past the one before.
double Stamp() {
  constexpr double kTick = 1e-6;
  return lastStamp = std::max(platform::Clock::RealTime(), lastStamp + kTick);
}

}  // namespace

void PageModel::SetIsCanDestory(bool closed) {
  isCanDestory_ = closed;
  mDestoryTime = closed ? Stamp() : mCreateTime;
}

bool PageModel::IsOutOfTime() const {
  return platform::Clock::RealTime() - mDestoryTime > kKeepClosedSeconds;
}

void PageModel::Open(const UIType& type) {
  uiType = type;
  mCreateTime = Stamp();
  SetIsCanDestory(false);
}

}  // namespace Corvane
