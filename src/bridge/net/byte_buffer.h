#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// One message of the socket link: either being written or being read. Numbers are little-endian unless
/// it says otherwise. An operation of the other kind, one on a closed buffer, a value that its field
/// cannot hold and a read past the end all throw and leave the buffer as it was.
class ByteBuffer {
 public:
  /// An empty write buffer.
  ByteBuffer() = default;
  /// A read buffer.
  explicit ByteBuffer(std::string data) : mode_(Mode::Reading), stream_(std::move(data)) {}

  void WriteByte(uint8_t value);
  void WriteShort(uint16_t value);
  void WriteInt(int32_t value);
  void WriteUInt(uint32_t value);
  void WriteLong(int64_t value);
  /// Big-endian, 16 and 32 bits. Signed and unsigned values are both taken.
  void WriteShortWithNet(int32_t value);
  void WriteUIntWithNet(int64_t value);
  /// Big-endian.
  void WriteFloat(float value);
  void WriteDouble(double value);
  /// A 16-bit count of bytes, then the bytes.
  void WriteString(std::string_view text);
  /// The same with a 32-bit count.
  void WriteBytesWithLength(std::string_view bytes);
  /// Without a count.
  void WriteBytes(std::string_view bytes);
  void WriteBuffer(std::string_view bytes) { WriteBytes(bytes); }

  /// Everything written so far.
  const std::string& ToBytes() const;
  /// Nothing is ever held back, so this only checks that the buffer can be written.
  void Flush() const { Require(Mode::Writing); }

  uint8_t ReadByte();
  uint16_t ReadShort();
  int32_t ReadInt();
  uint32_t ReadUInt32();
  int64_t ReadLong();
  /// Big-endian.
  uint16_t ReadShortWithNet();
  uint32_t ReadUInt32WithNet();
  float ReadFloat();
  double ReadDouble();
  std::string ReadString();
  /// Everything that is left.
  std::string ReadBytes();
  std::string ReadBuffer() { return ReadBytes(); }

  /// Drops the bytes. Doing so again is harmless.
  void Close();

 private:
  enum class Mode { Writing, Reading, Closed };

  void Require(Mode mode) const;
  std::string_view Peek(size_t count) const;
  std::string_view Take(size_t count);

  Mode mode_ = Mode::Writing;
  std::string stream_;
  size_t position_ = 0;
};
