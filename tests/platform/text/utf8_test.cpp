#include "platform/text/utf8.h"

#include <gmock/gmock.h>

namespace Utf8 = platform::Utf8;

TEST(Utf8, ConvertsCharactersOfEveryLength) {
  const std::string text = "aé中😀";
  EXPECT_EQ(Utf8::Decode(text), U"aé中😀");
  EXPECT_EQ(Utf8::Encode(U"aé中😀"), text);
  EXPECT_EQ(Utf8::ToUtf16(text), u"aé中😀");
  EXPECT_EQ(Utf8::FromUtf16(u"aé中😀"), text);
  EXPECT_EQ(Utf8::Utf16Length(text), 5u);
}

TEST(Utf8, WhatIsNoCharacterReadsAsTheReplacement) {
  // A stray tail, a cut character, an overlong form, a surrogate, a value beyond the last character.
  for (const std::string bytes : {"\x80", "\xE4\xB8", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
    EXPECT_EQ(Utf8::Decode(bytes), U"\uFFFD");
    EXPECT_EQ(Utf8::Decode(bytes + "z"), U"\uFFFDz");
  }
  EXPECT_EQ(Utf8::FromUtf16(std::u16string{0xD83D, u'z', 0xDE00}), "\uFFFDz\uFFFD");
}
