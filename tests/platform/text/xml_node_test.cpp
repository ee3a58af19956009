/*
 * Checks an XML reader on three points: lookup by path, its lenient attribute rules, and the
 * errors for cut or too deeply nested texts. Parse yields a document that may hold several top
 * elements, and GetNodeList walks down from it.
 */
#include "platform/text/xml_node.h"

#include <gmock/gmock.h>

using platform::XmlError;
using platform::XmlNode;

TEST(Xml, FindsElementsByPathPastCommentsAndDeclarations) {
  const XmlNode document = XmlNode::Parse(R"(<?xml version="1.0"?>
    <root><!-- <item id="0"/> -->
      <item id="1">a<![CDATA[<item/>]]>b</item><Item id="x"/><group><item id="y"/></group>
      <item id="2"/>
    </root><root><item id="3"/></root>)");
  // A path alternates names with indices among elements of that name. The commented item, the
  // capitalised "Item" and the one inside "group" are not counted, which leaves ids 1 and 2.
  const auto items = document.GetNodeList("root>0>item");
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].Text(), "a<item/>b");
  EXPECT_EQ(items[1].Attribute("id"), "2");
  EXPECT_EQ(items[1].Line(), 4);
  EXPECT_EQ(document.GetNodeList("root>1>item")[0].Attribute("id"), "3");
  for (const char* path : {"root>2>item", "root>x>item", "root>0", "other>0>item", ""}) {
    EXPECT_TRUE(document.GetNodeList(path).empty()) << path;
  }
}

TEST(Xml, ReadsAttributesByTheRulesOfTheStoredTables) {
  // An unquoted value reads as empty before a space or ">", but as no attribute before "/>". A tab
  // before the name hides the attribute, while a line break does not.
  const std::pair<const char*, std::optional<std::string_view>> cases[] = {
      {"<i a='1' b=\"2\"/>", "1"},
      {"<i a=\"x/> &amp; =\"/>", "x/> &amp; ="},
      {"<i a=\"one' b='2'/>", "one"},
      {"<i b='2'a='1'/>", "1"},
      {"<i a=1 b='2'/>", ""},
      {"<i a=1></i>", ""},
      {"<i a=1/>", std::nullopt},
      {"<i a />", std::nullopt},
      {"<i b='2'\ta='1'/>", std::nullopt},
      {"<i b='2'\n  a='1'\n/>", "1"},
      // A value may end in "=" where a line of a tag ends, as a padded code does.
      {"<i b='x=='\n  a='1='\r\n/>", "1="},
      {"<i A='1'/>", std::nullopt},
  };
  for (const auto& [text, value] : cases) {
    EXPECT_EQ(XmlNode::Parse(text).GetNodeList("i")[0].Attribute("a"), value) << text;
  }
}

TEST(Xml, RefusesATextThatWasCutShortOrIsTooDeep) {
  const std::string whole = "<root>\n<!-- c --><item a='1' b=2 c/><item><![CDATA[x]]></item></root>";
  for (size_t length = 1; length < whole.size(); ++length) {
    EXPECT_THROW(XmlNode::Parse(whole.substr(0, length)), XmlError) << length;
  }
  // The column is that of the opening quote, counted from 1 in characters, not bytes: in the
  // second text 名 and 字 count one each, which puts the quote at 15.
  const std::pair<const char*, const char*> unclosed[] = {
      {"<root>\n<item a='1/>\n</root>", "line 2, column 9: the value of \"a\""},
      {"<root>\n<item 名='字' a=\"1 b=\"2\"/>\n</root>", "line 2, column 15: the value of \"a\""},
      {"<root>\n<item a=\"1 b=\"\" c='3'/>\n</root>", "line 2, column 9: the value of \"a\""},
      {"<root>\n<item b='2' a=\"1/>\n<item a=\"2\"/></root>", "line 2, column 15: the value of \"a\""},
  };
  for (const auto& [text, message] : unclosed) {
    EXPECT_THAT([text] { XmlNode::Parse(text); },
                testing::ThrowsMessage<XmlError>(testing::AllOf(
                    testing::StartsWith(message), testing::EndsWith("starts here is never closed"))))
        << text;
  }
  std::string deep;
  for (int i = 0; i < 100000; ++i) deep += "<a>";
  EXPECT_THROW(XmlNode::Parse(deep), XmlError);
}
