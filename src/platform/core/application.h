#pragma once

#include <string_view>

/// How a run ends.
namespace platform::Application {

/// Ends the run after this frame.
void Quit();
/// Ends the run because it cannot go on. The reason reaches standard error even while the log is off.
void Fail(std::string_view reason);

bool IsQuitting();
/// The first reason given to Fail; empty when there was none.
std::string_view Failure();

}  // namespace platform::Application
