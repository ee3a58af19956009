/*
 * Turns WAV files into interleaved 16-bit samples, whatever sample size they were stored with.
 * Decode finds the format and data chunks, converts each sample, and leaves the channel count and
 * rate for the constructor to check. Reads of numbers go through LittleEndian, which throws when
 * the file ends too early.
 */
#include "platform/audio/audio_clip.h"

#include <bit>
#include <stdexcept>

#include "platform/core/math.h"
#include "platform/core/numbers.h"

namespace platform {
namespace {

constexpr int kHighestRate = 384000;
constexpr uint32_t kWholeSamples = 1, kFloatSamples = 3, kExtendedFormat = 0xFFFE;

// Puts the lowest byte first: the bytes 44 AC 00 00 give 0xAC44, which is 44100.
uint32_t LittleEndian(std::string_view bytes, size_t at, size_t size) {
  if (at + size > bytes.size()) throw std::runtime_error("the WAV file is cut short");
  uint32_t value = 0;
  for (size_t i = 0; i < size; ++i) value |= uint32_t{static_cast<uint8_t>(bytes[at + i])} << (8 * i);
  return value;
}

std::string_view FindChunk(std::string_view file, std::string_view name) {
  // The first chunk follows the 12 bytes of the RIFF header.
  for (size_t at = 12; at < file.size();) {
    const size_t size = LittleEndian(file, at + 4, 4);
    // The subtraction cannot wrap, because reading the size has shown that at least 8 bytes are
    // left.
    if (size > file.size() - at - 8) throw std::runtime_error("the WAV file is cut short");
    if (file.substr(at, 4) == name) return file.substr(at + 8, size);
    // Chunks are padded to an even length, so one of 5 bytes moves on by 8 + 5 + 1 = 14.
    at += 8 + size + size % 2;
  }
  throw std::runtime_error("the WAV file has no \"" + std::string(name) + "\" chunk");
}

// A float of 0.5 becomes 16384, and 1.0 would be 32768 and is held at 32767. A single byte 0x80
// becomes 0 and 0xFF becomes 32512. Wider samples keep their top 16 bits, so 0x123456 becomes
// 0x1234.
int16_t ToSixteenBits(uint32_t sample, size_t size, bool isFloat) {
  if (isFloat)
    return static_cast<int16_t>(Clamp(RoundToInt(std::bit_cast<float>(sample) * 32768), -32768, 32767));
  // Single bytes alone are stored without a sign.
  return static_cast<int16_t>(size == 1 ? (sample ^ 0x80) << 8 : sample >> (8 * (size - 2)));
}

}  // namespace

AudioClip::AudioClip(std::vector<int16_t> samples, int channels, int sampleRate)
    : samples_(std::move(samples)), channels_(channels), sampleRate_(sampleRate) {
  if (channels < 1 || channels > 2) throw std::invalid_argument("a sound has one or two channels");
  if (sampleRate < 1 || sampleRate > kHighestRate)
    throw std::invalid_argument("the sample rate is out of range");
  // Drops an incomplete last frame: 7 stereo samples become 6. The channel count must be checked
  // first, as 0 would divide by zero.
  samples_.resize(samples_.size() - samples_.size() % channels);
}

std::shared_ptr<AudioClip> AudioClip::Decode(std::string_view bytes) {
  if (bytes.size() < 12 || !bytes.starts_with("RIFF") || bytes.substr(8, 4) != "WAVE") {
    throw std::runtime_error("not a WAV file");
  }
  const std::string_view format = FindChunk(bytes, "fmt "), data = FindChunk(bytes, "data");
  uint32_t encoding = LittleEndian(format, 0, 2);
  // The extended format keeps the real encoding further on, at byte 24 of the chunk.
  if (encoding == kExtendedFormat) encoding = LittleEndian(format, 24, 2);
  const uint32_t bits = LittleEndian(format, 14, 2);
  const bool isFloat = encoding == kFloatSamples && bits == 32;
  // The lower bound of 8 bits also keeps the sample size below from being 0, which the data length
  // is divided by.
  const bool isWhole = encoding == kWholeSamples && bits % 8 == 0 && bits >= 8 && bits <= 32;
  if (!isFloat && !isWhole)
    throw std::runtime_error("the WAV file is compressed, or has an unknown sample size");

  const size_t size = bits / 8;
  // Rounds down, so leftover bytes that do not fill a sample are ignored.
  std::vector<int16_t> samples(data.size() / size);
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = ToSixteenBits(LittleEndian(data, i * size, size), size, isFloat);
  // A rate too large for an int is held at the largest one, which the constructor then refuses,
  // instead of turning negative.
  return std::make_shared<AudioClip>(std::move(samples), LittleEndian(format, 2, 2),
                                     SaturateToInt32(LittleEndian(format, 4, 4)));
}

float AudioClip::Length() const {
  // Divides by the channels first to count frames: 88200 stereo samples at 44100 last one second.
  return static_cast<float>(samples_.size() / channels_) / static_cast<float>(sampleRate_);
}

}  // namespace platform
