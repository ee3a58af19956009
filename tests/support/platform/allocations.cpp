/*
 * Replaces the global operator new and delete with malloc and free plus a counter, so a test can
 * compare the count before and after a piece of code.
 */
#include "support/platform/allocations.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)

std::optional<int64_t> AllocationCount() { return std::nullopt; }

#else

#include <cstdlib>
#include <new>

namespace {

// One counter per thread needs no lock, and work on other threads does not disturb a measurement.
thread_local int64_t count = 0;

}  // namespace

std::optional<int64_t> AllocationCount() { return count; }

void* operator new(size_t size) {
  ++count;
  // malloc may return null for zero bytes, which would look like a failure here, so at least one
  // byte is asked for.
  if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }

void operator delete(void* memory, size_t) noexcept { std::free(memory); }

#endif
