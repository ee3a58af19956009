/*
 * Checks regular expressions over UTF-8 text: finding, splitting, replacing, and the errors for
 * broken or endlessly backtracking patterns.
 */
#include "platform/text/regex.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using testing::ElementsAre;

TEST(RegularExpressions, MatchCharactersNotBytes) {
  EXPECT_EQ(Regex(R"((?<=\.)[^\.]+$)").Find("a.b.文本").value().Text(), "文本");
  EXPECT_EQ(Regex(R"([\u4e00-\u9fa5]{2})").Find("ab英雄们").value().Text(), "英雄");
  EXPECT_EQ(Regex(R"(\w+)").Find("\xff英a").value().position, 1u);
  EXPECT_THAT(Regex("(a)|(b)(c)?").Find("b").value().groups,
              ElementsAre("b", std::nullopt, "b", std::nullopt));
}

TEST(RegularExpressions, SplitKeepsEmptyPartsAndGroups) {
  EXPECT_THAT(Regex("[,;]").Split(",a;;b,"), ElementsAre("", "a", "", "b", ""));
  EXPECT_THAT(Regex("(-)|;").Split("a-b;c"), ElementsAre("a", "-", "b", "c"));
  // The pattern also matches nothing at all: at 0, at the "x", before the last character and at
  // the end. Four matches cut five parts.
  EXPECT_THAT(Regex("x*").Split("英x雄"), ElementsAre("", "英", "", "雄", ""));
}

TEST(RegularExpressions, ReplacementPatterns) {
  // Groups count from left to right, the named one included. In "<a=1>", $1 is "a", $2 is "1" and
  // $3 took no part, so it yields nothing.
  const Regex pair(R"((\w)=(?<value>\d)(!)?)");
  const std::pair<const char*, const char*> cases[] = {
      {"$2$1", "<1a>"},     {"${value}0${1}", "<10a>"}, {"$0$&", "<a=1a=1>"},
      {"$'$`", "<><>"},     {"$$1[$3]", "<$1[]>"},      {"$9 ${no} ${1 $", "<$9 ${no} ${1 $>"},
      {R"(\1)", R"(<\1>)"},
  };
  for (const auto& [replacement, expected] : cases) EXPECT_EQ(pair.Replace("<a=1>", replacement), expected);
}

TEST(RegularExpressions, ABadOrRunawayPatternIsAnError) {
  EXPECT_THAT([] { Regex("a(b"); }, testing::ThrowsMessage<RegexError>(testing::HasSubstr("\"a(b\" at 3")));
  // The 80 letters can be cut into ones and twos in exponentially many ways, and the final "b"
  // defeats them all.
  EXPECT_THROW(Regex("^(a|aa)+$").IsMatch(std::string(80, 'a') + "b"), RegexError);
}

}  // namespace
}  // namespace platform
