#pragma once

#include <cstdint>
#include <optional>

/// How often this thread has called operator new. None under a sanitizer, which keeps its own allocator.
std::optional<int64_t> AllocationCount();
