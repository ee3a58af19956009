/*
 * Lists the calling thread's stack as text, at most 32 calls deep with this function's own line
 * left out.
 */
#include "platform/core/stack_trace.h"

#include <execinfo.h>

#include <array>
#include <cstdlib>
#include <memory>

namespace platform {

std::string StackTrace() {
  std::array<void*, 32> calls;
  const int count = backtrace(calls.data(), calls.size());
  // All the strings lie in one malloc block, so one free releases them.
  const std::unique_ptr<char*[], void (*)(void*)> lines(backtrace_symbols(calls.data(), count), std::free);
  std::string text;
  // Line 0 is this function.
  for (int i = 1; lines && i < count; ++i) text.append(lines[i]).append("\n");
  return text;
}

}  // namespace platform
