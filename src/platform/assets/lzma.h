#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

/// LZMA-alone streams: 5 bytes of coder properties, the 64-bit plain length, the data. Every failure
/// throws std::runtime_error. Any thread.
namespace platform::Lzma {

inline constexpr size_t kHeaderSize = 13;
/// The length of a stream that ends with a marker instead.
inline constexpr int64_t kUnknownLength = -1;

/// Called as the work goes on, with the totals so far.
using Progress = std::function<void(int64_t bytesRead, int64_t bytesWritten)>;

std::string Compress(std::string_view plain, const Progress& progress);
/// Memory follows the data that really comes out, whatever length the header claims. The dictionary is
/// at most that length, and a stream whose dictionary would need more than 128 MiB is refused.
std::string Decompress(std::string_view stream, const Progress& progress);
/// Needs only the header.
int64_t RecordedLength(std::string_view stream);

}  // namespace platform::Lzma
