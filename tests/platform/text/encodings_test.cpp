/*
 * Compares digests, Base64 and collation with tables of known answers. The file digests read by
 * path, so their test first writes a million letters into a temporary folder.
 */
#include "platform/core/files.h"
#include "platform/text/base64.h"
#include "platform/text/collation.h"
#include "platform/text/digest.h"
#include "support/platform/engine_test.h"

namespace platform {
namespace {

TEST(Digests, MatchThePublishedVectors) {
  EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(Sha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");

  const TempFolder folder;
  Files::Replace(folder / "million", std::string(1'000'000, 'a'));
  EXPECT_EQ(Md5HexOfFile(folder / "million"), "7707d6ae4e027c70eea2a935c2296f21");
  EXPECT_EQ(Sha1HexOfFile(folder / "million"), "34aa973cd4c4daa4f61eeb2bdbad27316534016f");
  EXPECT_THROW(Md5HexOfFile(folder / "missing"), std::runtime_error);
  EXPECT_THROW(Md5HexOfFile(folder.Path()), std::runtime_error);
}

TEST(Base64Text, GoesBothWaysAndRefusesOtherTexts) {
  // The last case states its length, 4, because a plain literal would end at the first zero byte.
  // Its result holds both "+" and "/", the two signs outside letters and digits.
  const std::pair<std::string, std::string> cases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {{"\xfb\xff\0\0", 4}, "+/8AAA=="}};
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(Base64::Encode(bytes), text);
    EXPECT_EQ(Base64::Decode(text), bytes);
  }
  EXPECT_EQ(Base64::Decode(" Zm9v\r\nYmE=\n"), "fooba");
  for (const char* text : {"Zg", "Zg=", "Z===", "====", "Zg==Zg==", "Zm9-", "名a"}) {
    EXPECT_EQ(Base64::Decode(text), std::nullopt) << text;
  }
}

TEST(Collation, OrdersAsADictionaryDoes) {
  // Neighbours are compared, so the sequence matters. "10" before "9" shows digits ordered as
  // characters, and "A" before "ab" that case does not outweigh the letters.
  const char* ascending[] = {"", "_a", "10", "9", "a", "A", "a_b", "ab", "B", "é", "f"};
  for (size_t i = 1; i < std::size(ascending); ++i) {
    EXPECT_LT(Collate(ascending[i - 1], ascending[i]), 0) << ascending[i];
  }
  EXPECT_EQ(Collate({}, ""), 0);
}

}  // namespace
}  // namespace platform
