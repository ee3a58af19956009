#pragma once

#include <string>

namespace platform {

/// The calling thread's stack, innermost call first: one line each, with its module and address.
std::string StackTrace();

}  // namespace platform
