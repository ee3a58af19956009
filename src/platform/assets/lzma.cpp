#include "platform/assets/lzma.h"

#include <lzma.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "platform/assets/little_endian.h"

namespace platform::Lzma {
namespace {

constexpr size_t kPropertiesSize = 5;
constexpr size_t kBlockSize = 256 * 1024;
/// Twice what the largest dictionary of any preset needs. Only a stream of that length, whose encoder was
/// told to use a larger dictionary still, is refused.
constexpr uint64_t kDecoderMemoryLimit = uint64_t{128} << 20;
/// The decoder takes no less.
constexpr int64_t kSmallestDictionary = 4096;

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

  /// Codes the pieces as one input.
  std::string Run(std::initializer_list<std::string_view> pieces, const Progress& progress) {
    const std::string_view* piece = pieces.begin();
    std::string output;
    std::vector<char> block(kBlockSize);
    for (lzma_ret result = LZMA_OK; result != LZMA_STREAM_END;) {
      for (; avail_in == 0 && piece != pieces.end(); ++piece) {
        next_in = reinterpret_cast<const uint8_t*>(piece->data());
        avail_in = piece->size();
      }
      next_out = reinterpret_cast<uint8_t*>(block.data());
      avail_out = block.size();
      Check(result = lzma_code(this, piece == pieces.end() ? LZMA_FINISH : LZMA_RUN));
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
  std::string stream = coder.Run({plain}, progress);

  // The encoder always writes "unknown" here.
  std::string length;
  AppendUint32(length, static_cast<uint32_t>(plain.size()));
  AppendUint32(length, static_cast<uint32_t>(uint64_t{plain.size()} >> 32));
  return stream.replace(kPropertiesSize, length.size(), length);
}

std::string Decompress(std::string_view stream, const Progress& progress) {
  const int64_t length = RecordedLength(stream);
  // No match reaches further back than the data already out, so a dictionary larger than the recorded
  // length is never used; and a damaged header would have the decoder take memory for it all the same.
  std::string header(stream.substr(0, kHeaderSize));
  ByteCursor properties(std::string_view(header).substr(1));
  if (const uint32_t dictionary = properties.TakeUint32(); length >= 0 && length < dictionary) {
    std::string smaller;
    AppendUint32(smaller, static_cast<uint32_t>(std::max(length, kSmallestDictionary)));
    header.replace(1, smaller.size(), smaller);
  }
  Coder coder;
  Check(lzma_alone_decoder(&coder, kDecoderMemoryLimit));
  return coder.Run({header, stream.substr(kHeaderSize)}, progress);
}

int64_t RecordedLength(std::string_view stream) {
  if (stream.size() < kPropertiesSize) throw std::runtime_error("input .lzma is too short");
  if (stream.size() < kHeaderSize) throw std::runtime_error("Can't Read 1");
  ByteCursor length(stream.substr(kPropertiesSize));
  const uint64_t low = length.TakeUint32(), high = length.TakeUint32();
  return static_cast<int64_t>(high << 32 | low);
}

}  // namespace platform::Lzma
