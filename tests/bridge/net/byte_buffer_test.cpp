/*
 * Tests how messages are turned into bytes and how a byte stream is cut into frames. A buffer
 * either writes, when made empty, or reads, when made from bytes, and each field must come back as
 * it went in. The cutter takes pieces of any size through `Append` and gives the finished bodies
 * through `Next`.
 */
#include "bridge/net/byte_buffer.h"

#include <gmock/gmock.h>

#include "bridge/net/frame_cutter.h"
#include "platform/text/digest.h"

namespace {

using namespace std::string_literals;
using testing::ElementsAre;

TEST(MessageBuffer, EachFieldHasItsEncodingAndReadsBack) {
  ByteBuffer out;
  out.WriteByte(0xfe);
  out.WriteShort(0x8001);
  out.WriteInt(-2);
  out.WriteUInt(0x80000001);
  out.WriteLong(-0x100000000);
  out.WriteShortWithNet(-2);
  out.WriteUIntWithNet(0x80000001);
  out.WriteFloat(1);
  out.WriteDouble(-2);
  out.WriteString("英");
  out.WriteBytesWithLength("a");
  out.WriteBuffer("\0z"s);
  // Plain integers and lengths put the low byte first. The `WithNet` forms, the float and the
  // double put the high byte first. A string has a length of two bytes, `WriteBytesWithLength` one
  // of four, and `WriteBuffer` none.
  EXPECT_EQ(platform::ToHex(out.ToBytes()),
            "fe0180feffffff0100008000000000ffffffff"
            "fffe800000013f800000c000000000000000"
            "0300e88bb10100000061007a");

  ByteBuffer in(out.ToBytes());
  EXPECT_EQ(in.ReadByte(), 0xfe);
  EXPECT_EQ(in.ReadShort(), 0x8001);
  EXPECT_EQ(in.ReadInt(), -2);
  EXPECT_EQ(in.ReadUInt32(), 0x80000001);
  EXPECT_EQ(in.ReadLong(), -0x100000000);
  // Written as -2, but read back without a sign: 65536 - 2 = 0xfffe.
  EXPECT_EQ(in.ReadShortWithNet(), 0xfffe);
  EXPECT_EQ(in.ReadUInt32WithNet(), 0x80000001);
  EXPECT_EQ(in.ReadFloat(), 1);
  EXPECT_EQ(in.ReadDouble(), -2);
  EXPECT_EQ(in.ReadString(), "英");
  EXPECT_EQ(in.ReadInt(), 1);
  // Takes all the bytes that are left, so the "a" and the raw buffer after it come back together.
  EXPECT_EQ(in.ReadBytes(), "a\0z"s);
  EXPECT_EQ(in.ReadBuffer(), "");
}

TEST(MessageBuffer, AFailedOperationChangesNothing) {
  ByteBuffer out;
  // The length has two bytes, so 65535 is the longest string that fits.
  EXPECT_THROW(out.WriteString(std::string(65536, 'x')), std::length_error);
  EXPECT_THROW(out.WriteShortWithNet(65536), std::out_of_range);
  EXPECT_THROW(out.WriteUIntWithNet(-0x80000001LL), std::out_of_range);
  EXPECT_THROW(out.ReadBytes(), std::logic_error);
  out.WriteString(std::string(65535, 'x'));
  // 65535 bytes and two for the length: the refused writes above left nothing behind.
  EXPECT_EQ(out.ToBytes().size(), 65537u);
  out.Close();
  EXPECT_THROW(out.WriteByte(1), std::logic_error);

  // Announces two bytes but has only one. The failed reads must give back what they consumed, so
  // `ReadBytes` still finds all three.
  ByteBuffer in("\x02\0a"s);
  EXPECT_THROW(in.ReadString(), std::out_of_range);
  EXPECT_THROW(in.ReadInt(), std::out_of_range);
  EXPECT_THROW(in.WriteByte(1), std::logic_error);
  EXPECT_EQ(in.ReadBytes(), "\x02\0a"s);
}

// Adds a piece and takes out every body that is complete so far; an incomplete rest stays in the
// cutter.
std::vector<std::string> Cut(FrameCutter& cutter, std::string_view bytes) {
  cutter.Append(bytes);
  std::vector<std::string> bodies;
  while (auto body = cutter.Next()) bodies.push_back(*body);
  return bodies;
}

TEST(FrameCutting, GivesTheSameFramesWhereverTheStreamIsSplit) {
  // A frame's length counts its own four bytes: 7 is "one", 4 is an empty body and 5 is "x".
  const std::string stream = "\0\0\0\7one\0\0\0\4\0\0\0\5x"s;
  // Tries each pair of split points, including equal ones and those at the ends, so some pieces
  // are empty.
  for (size_t first = 0; first <= stream.size(); ++first) {
    for (size_t second = first; second <= stream.size(); ++second) {
      FrameCutter cutter;
      std::vector<std::string> bodies;
      for (const auto& piece :
           {stream.substr(0, first), stream.substr(first, second - first), stream.substr(second)}) {
        for (const std::string& body : Cut(cutter, piece)) bodies.push_back(body);
      }
      EXPECT_THAT(bodies, ElementsAre("one", "", "x")) << first << " " << second;
    }
  }
}

TEST(FrameCutting, JudgesALengthOnlyWhenAByteFollowsIt) {
  FrameCutter empty, tooShort, huge;
  // The empty frame is complete here but is held back until the next byte, which belongs to the
  // following frame.
  EXPECT_THAT(Cut(empty, "\0\0\0\4"s), ElementsAre());
  EXPECT_THAT(Cut(empty, "\0"s), ElementsAre(""));
  // 3 is less than the length field itself. This too is noticed only with the next byte.
  EXPECT_THAT(Cut(tooShort, "\0\0\0\3"s), ElementsAre());
  EXPECT_THROW(Cut(tooShort, "x"), std::runtime_error);
  // The length is read without a sign, so the cutter waits for more bytes and does not take it for
  // a negative number.
  EXPECT_THAT(Cut(huge, "\xff\xff\xff\xffxyz"), ElementsAre());
}

}  // namespace
