/*
 * Holds whether the run is to end and why, with both values registered for a reset each run.
 * Failing also quits, while quitting alone gives no reason.
 */
#include "platform/core/application.h"

#include <cstdio>
#include <string>

#include "platform/core/per_run.h"

namespace platform::Application {
namespace {

bool quitting = false;
std::string failure;
const ResetEachRun reset(quitting, failure);

}  // namespace

void Quit() { quitting = true; }

void Fail(std::string_view reason) {
  std::fprintf(stderr, "Cannot go on: %s\n", std::string(reason).c_str());
  // A later failure is still printed but does not displace the first reason.
  if (failure.empty()) failure = reason;
  Quit();
}

bool IsQuitting() { return quitting; }
std::string_view Failure() { return failure; }

}  // namespace platform::Application
