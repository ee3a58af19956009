/*
 * Lends one idle buffer per thread: Acquire moves it out, and Release moves it back.
 */
#include "foundation/string_builder_cache.h"

#include <utility>

namespace StringBuilderCache {
namespace {

constexpr size_t kLargestKept = 512;

thread_local std::string idle;

}  // namespace

std::string Acquire(size_t capacity) {
  std::string sb = idle.capacity() >= capacity ? std::move(idle) : std::string();
  sb.clear();
  sb.reserve(capacity);
  return sb;
}

void Release(std::string&& sb) {
  if (sb.capacity() <= kLargestKept) idle = std::move(sb);
}

std::string GetStringAndRelease(std::string&& sb) {
  // Copies rather than moves, so that the buffer still has its allocation for Release.
  std::string text = sb;
  Release(std::move(sb));
  return text;
}

}  // namespace StringBuilderCache
