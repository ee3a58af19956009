/*
 * Checks text helpers for formatting, version comparison, patterns, UTF-16 positions, numbers,
 * file names and line lists, and then the functions that write files. The text tests are plain
 * calls compared with expected values, many of them at surprising edges; only the file tests need
 * the engine fixture.
 */
#include "foundation/oper_utils.h"
#include "foundation/path_const.h"
#include "foundation/string_tools.h"
#include "platform/core/files.h"
#include "platform/device/paths.h"
#include "support/platform/engine_test.h"

using namespace StringTools;
using testing::ElementsAre;
using testing::Optional;

TEST(TextTools, FormatFillsAsManyPlaceholdersAsItCounts) {
  EXPECT_EQ(Format("{0}-{1}", {"x"}), "x-");
  // Two placeholders are counted, so only {0} and {1} are filled and {5} stays.
  EXPECT_EQ(Format("{0} {5}", {"a", "b", "c", "d", "e", "f"}), "a {5}");
  EXPECT_EQ(Format("{0}{0}{2}", {"a", "b", "c"}), "aac");
  // Arguments go in one after the other: {0} turns into "{1}", which the next step fills as well.
  EXPECT_EQ(Format("{0}{1}", {"{1}", "b"}), "bb");
  // Only {1} is well formed, which makes a count of one, and so only {0} would be filled.
  EXPECT_EQ(Format("{} {x} {1} {2", {"a", "b"}), "{} {x} {1} {2");
}

TEST(TextTools, VersionsCompareByNumber) {
  const std::tuple<const char*, const char*, bool> cases[] = {
      {"1.2.10", "1.2.9", true}, {"1.3", "1.2.9", true},  {"1.2", "1.2.0", false},
      {"1.2", "", true},         {"1.2.1", "1.3", false}, {"2.x", "1.0", true}};
  for (const auto& [server, local, needed] : cases) EXPECT_EQ(isNeedUpdata(server, local), needed) << server;
  // The first parts are equal, so "x" has to be read as a number. With "2.x" against "1.0" the
  // first part already decides.
  EXPECT_THROW(isNeedUpdata("1.x", "1.0"), std::invalid_argument);
}

TEST(TextTools, PatternsAndPlainTextsGiveNoneForEmptyInput) {
  EXPECT_EQ(GetFirstMatch("a12b3", "[0-9]+"), "12");
  EXPECT_THAT(GetAllMatchs("a12b3", "[0-9]+"), Optional(ElementsAre("12", "3")));
  EXPECT_THAT(Split("a12b3", "[0-9]+"), Optional(ElementsAre("a", "b", "")));
  EXPECT_THAT(SplitStr("，a，，b", u'，'), Optional(ElementsAre("", "a", "", "b")));
  EXPECT_EQ(Replace("a.b", "(a).", "$1$1"), "aab");
  // Here both the dot and "$1" are literal text, unlike in the pattern version above.
  EXPECT_EQ(ReplaceStr("a.b", ".", "$1"), "a$1b");
  EXPECT_EQ(RemoveReturn("a\r\nb\rc\n"), "abc");
  // An empty match, no match, an empty input and an empty result all come back as none.
  EXPECT_FALSE(GetFirstMatch("abc", "x*") || GetAllMatchs("abc", "x") || Split("", ",") ||
               Replace("a", "a", ""));
}

TEST(TextTools, PositionsCountUtf16Units) {
  // The emoji takes two units, which makes 1 + 2 + 1 = 4 and puts "a" at position 3.
  EXPECT_EQ(Lenght("中😀a"), 4);
  EXPECT_EQ(IndexOf("中😀a", "a"), 3);
  EXPECT_EQ(IndexOf("a", ""), -1);
  EXPECT_EQ(Sub("中😀a", 1, 3), "😀");
  // An end beyond the text gives an empty string, whereas an end before the start throws.
  EXPECT_EQ(Sub("abc", 0, 4), "");
  EXPECT_THROW(Sub("abc", 2, 1), std::out_of_range);
  EXPECT_EQ(String2Unicode("中"), 0x4E2D);
  // The first unit fills the low half and the second the high half: 0x62 << 16 | 0x61.
  EXPECT_EQ(String2Unicode("ab"), 0x620061);
}

TEST(TextTools, NumbersAndFileNames) {
  for (const char* text : {"12", "-3.5", "7."}) EXPECT_TRUE(IsNumber(text)) << text;
  for (const char* text : {".5", "1e3", "", "-", "1.2.3", "+1"}) EXPECT_FALSE(IsNumber(text)) << text;
  EXPECT_EQ(GetExName("a.b.txt"), "txt");
  EXPECT_FALSE(GetExName("a") || GetExName("a.b."));
  // A leading dot does not begin an extension, so ".hidden" stays whole.
  EXPECT_EQ(RemoveExName("a.b.txt") + RemoveExName(".hidden") + RemoveExName("c"), "a.b.hiddenc");
  // Backslashes count as slashes, and pairs shrink in a single pass, so three slashes still leave
  // two.
  EXPECT_EQ(PathConst::FormatFilePath("A\\\\B///c"), "a/b//c");
}

TEST(TextTools, LinesEndAtTheFirstEmptyOne) {
  // "\r\n" is one line end but "\n\r" is two, so an empty line follows d and ends the list before
  // e.
  EXPECT_THAT(OperTxtUtils::getTxtListByStr("a\r\n b \rc\nd\n\re"), ElementsAre("a", " b ", "c", "d"));
  EXPECT_THAT(OperTxtUtils::getTxtListByStr("a"), ElementsAre("a"));
  EXPECT_THAT(OperTxtUtils::getTxtListByStr("\na"), ElementsAre());
}

using FileTools = EngineTest;

TEST_F(FileTools, AppendOrReplaceInOneStep) {
  const std::string file = platform::Paths::PersistentData() + "/new/list.txt";
  OperTxtUtils::createORwriteConfigFile("first", file, true, true);
  OperTxtUtils::createORwriteConfigFile("second", file, true, true);
  OperTxtUtils::createORwriteConfigFile("!", file, true, false);
  // The last flag adds the line break, so "!" directly follows "second" and its line stays open.
  EXPECT_EQ(platform::Files::Read(file), "first\nsecond!");

  // A second name for the old file shows that it is never written over in place.
  std::filesystem::create_hard_link(file, file + ".old");
  OperTxtUtils::createORwriteConfigFile("third", file, false, true);
  EXPECT_EQ(platform::Files::Read(file), "third");
  EXPECT_EQ(platform::Files::Read(file + ".old"), "first\nsecond!");
  // A file cannot serve as a folder, so this write has to fail.
  EXPECT_THROW(OperFileUtils::SaveFileByBytes(file + "/below-a-file", "x"), std::runtime_error);
}
