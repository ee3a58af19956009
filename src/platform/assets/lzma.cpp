#include "platform/assets/lzma.h"

#include <lzma.h>

#include <stdexcept>
#include <vector>

#include "platform/assets/little_endian.h"

namespace platform::Lzma {
namespace {

constexpr size_t kPropertiesSize = 5;
constexpr size_t kBlockSize = 256 * 1024;
/// Enough for the largest dictionary that an encoder can choose.
constexpr uint64_t kDecoderMemoryLimit = uint64_t{1600} << 20;

void Check(lzma_ret result) {
  switch (result) {
    case LZMA_OK:
    case LZMA_STREAM_END: return;
    case LZMA_BUF_ERROR: throw std::runtime_error("the compressed data ends too early");
    case LZMA_MEM_ERROR:
    case LZMA_MEMLIMIT_ERROR: throw std::runtime_error("the coder needs more memory than it may have");
    default: throw std::runtime_error("the compressed data is damaged");
  }
}

struct Coder : lzma_stream {
  Coder() : lzma_stream{} {}
  Coder(const Coder&) = delete;
  ~Coder() { lzma_end(this); }

  std::string Run(std::string_view input, const Progress& progress) {
    next_in = reinterpret_cast<const uint8_t*>(input.data());
    avail_in = input.size();
    std::string output;
    std::vector<char> block(kBlockSize);
    for (lzma_ret result = LZMA_OK; result != LZMA_STREAM_END;) {
      next_out = reinterpret_cast<uint8_t*>(block.data());
      avail_out = block.size();
      Check(result = lzma_code(this, LZMA_FINISH));
      output.append(block.data(), block.size() - avail_out);
      if (progress) progress(static_cast<int64_t>(total_in), static_cast<int64_t>(total_out));
    }
    return output;
  }
};

}  // namespace

std::string Compress(std::string_view plain, const Progress& progress) {
  lzma_options_lzma options{};
  lzma_lzma_preset(&options, LZMA_PRESET_DEFAULT);
  Coder coder;
  Check(lzma_alone_encoder(&coder, &options));
  std::string stream = coder.Run(plain, progress);

  // The encoder always writes "unknown" here.
  std::string length;
  AppendUint32(length, static_cast<uint32_t>(plain.size()));
  AppendUint32(length, static_cast<uint32_t>(uint64_t{plain.size()} >> 32));
  return stream.replace(kPropertiesSize, length.size(), length);
}

std::string Decompress(std::string_view stream, const Progress& progress) {
  RecordedLength(stream);  // For its errors.
  Coder coder;
  Check(lzma_alone_decoder(&coder, kDecoderMemoryLimit));
  return coder.Run(stream, progress);
}

int64_t RecordedLength(std::string_view stream) {
  if (stream.size() < kPropertiesSize) throw std::runtime_error("input .lzma is too short");
  if (stream.size() < kHeaderSize) throw std::runtime_error("Can't Read 1");
  ByteCursor length(stream.substr(kPropertiesSize));
  const uint64_t low = length.TakeUint32(), high = length.TakeUint32();
  return static_cast<int64_t>(high << 32 | low);
}

}  // namespace platform::Lzma
