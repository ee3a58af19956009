#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// One idle text buffer per thread, so that building a short text allocates only the result.
namespace StringBuilderCache {

/// An empty buffer of at least that capacity: the idle one when it is large enough.
std::string Acquire(size_t capacity);
/// Keeps the buffer for the next Acquire, unless it has grown beyond 512 bytes.
void Release(std::string&& sb);
std::string GetStringAndRelease(std::string&& sb);

}  // namespace StringBuilderCache

namespace MyExtensionMethods {

/// Keeps the capacity.
inline void Clear(std::string& sb) { sb.clear(); }
/// Ends the line with "\r\n" on every platform.
inline void AppendLineEx(std::string& sb, std::string_view str) { sb.append(str).append("\r\n"); }

}  // namespace MyExtensionMethods
