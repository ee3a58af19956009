/*
 * Sets texts with colour codes, emoji names and links on a label and checks the rewritten text and
 * the sprites placed over it. The extension turns an emoji into a run of spaces and puts a child
 * sprite on top, so text and sprites have to agree after wrapping. Positions are therefore
 * compared with the label's own layout rather than with fixed numbers.
 */
#include "ui/text/ui_label_extension.h"

#include "platform/widgets/atlas.h"
#include "platform/widgets/sprite.h"
#include "support/ui/control_test.h"

using namespace platform;

namespace {

class RichText : public ControlTest {
 protected:
  // The emoji shares the picture of "red". Only names present in the atlas become sprites, so this
  // has to happen before a label gets its text.
  RichText() {
    const auto atlas = std::dynamic_pointer_cast<Atlas>(assets["ui.atlas"]);
    atlas->sprites["<笑>"] = atlas->sprites["red"];
  }

  // The keys are pasted in after a comma as further fields of the Label, so they must not be
  // empty. The top left pivot makes local positions start at (0, 0).
  Label& MakeLabel(const std::string& keys = R"("overflow": "ResizeHeight")") {
    return *Show(
                R"({"active": false, "components": [{"type": "UILabelExtension", "atlas": "ui.atlas", "face_size": 30},
      {"type": "Label", "pivot": "TopLeft", "size": [200, 100], "depth": 4, "spacing": [1, 6], )" +
                keys + "}]}")
                .Get<Label>();
  }

  /// How many spaces an emoji takes.
  static size_t Blanks(const Label& label) {
    // A space counts with its spacing of 1. Were it 5 wide, 30 / 6 = 5 spaces would cover the
    // face, plus one spare.
    return static_cast<size_t>(std::ceil(30 / (label.PrepareMeasuring().GlyphWidth(' ') + 1))) + 1;
  }

  /// Whether a whole emoji's blanks start under the sprite, in the label's own layout.
  static bool SitsOnBlanks(const Node& sprite, const Label& label) {
    const auto& characters = label.Layout().Characters();
    const auto first = std::ranges::find_if(characters, [&](const TextLayout::Character& character) {
      return glm::distance(Vec2(character.x, character.line * -30), Vec2(sprite.LocalPosition())) < 0.01f;
    });
    const auto blanks = static_cast<ptrdiff_t>(Blanks(label));
    // If no character lies under the sprite, the distance to the end is 0 and the check fails
    // here. The length test also keeps all_of from running past the end.
    return characters.end() - first >= blanks &&
           std::all_of(first, first + blanks, [&](const auto& character) {
             return character.code == ' ' && character.line == first->line;
           });
  }
};

// A new code closes the colour before it, and the last one is closed at the end even if nothing
// follows. Codes inside a link, unknown emoji, unclosed brackets and broken UTF-8 stay as they
// are.
TEST_F(RichText, RewritesColourCodesAndLeavesEverythingElse) {
  Label& label = MakeLabel();
  label.SetText("#R红#G绿#B");
  EXPECT_EQ(label.Text(), "[ff0000]红[-][00ff00]绿[-][0000ff][-]");
  for (const char* text : {"#x#", "[看 url=#R<笑>]", "[url=a#Rb<笑>]链[/url][12abCD]色[-]", "<哭> <笑 [词] [",
                           "\xE4\xB8<\xFF>\xF0"}) {
    label.SetText(text);
    EXPECT_EQ(label.Text(), text);
    EXPECT_EQ(label.GetNode().ChildCount(), 0);
  }
}

TEST_F(RichText, EmojiSitOnTheirBlanksHoweverTheLabelWraps) {
  Label& label = MakeLabel();
  label.GetNode().SetActive(true);
  std::string lead;
  for (const char* more : {"", "今", "i", " ", "#R天", "\t", "[url=x]气", "\xFF", "[好]", "[a url=b]",
                           "[[url=c]", "，", "\n", "word"}) {
    // The lead grows from pass to pass and pushes the emoji to other places in the line. The count
    // of 9 also shows that sprites from the previous text are gone.
    lead += more;
    label.SetText(lead + "<笑>我们一起去打首领吧 <笑><笑><笑><笑><笑><笑><笑> 好<笑>");
    ASSERT_EQ(label.GetNode().ChildCount(), 9);
    EXPECT_GT(label.Layout().LineWidths().size(), 2u);
    for (const Handle<Node>& sprite : label.GetNode().Children()) {
      EXPECT_TRUE(SitsOnBlanks(*sprite, label)) << lead << " sprite " << sprite->SiblingIndex();
    }
  }
  const Sprite& sprite = *label.GetNode().Child(0).Get<Sprite>();
  EXPECT_EQ(sprite.SpriteName(), "<笑>");
  EXPECT_EQ(sprite.Size(), Vec2(33));
  EXPECT_EQ(sprite.Depth(), 5);

  Node& copy = label.GetNode().Clone(root);
  // The clone brings its sprites along and has to clear those nine, without touching the ones of
  // the original.
  copy.Get<Label>()->SetText("");
  EXPECT_EQ(copy.ChildCount(), 0);
  EXPECT_EQ(label.GetNode().ChildCount(), 9);
}

TEST_F(RichText, ABracketWithAnAddressAnywhereInItIsALinkThatTakesNoWidth) {
  Label& label = MakeLabel();
  label.GetNode().SetActive(true);
  const std::pair<std::string, std::string> links[] = {
      {"[url=a]", "a"}, {"[看 url=a]", "a"}, {"[[url=a]", "a"}, {"[url=a[b]", "a[b"}};
  // The address runs from "url=" to the closing bracket, whatever stands before it and even with
  // another "[" inside.
  for (const auto& [link, address] : links) {
    SCOPED_TRACE(link);
    label.SetText(link + "<笑>链[/url]");
    const std::string blanks(Blanks(label), ' ');
    EXPECT_EQ(label.Text(), link + blanks + "链[/url]");
    ASSERT_EQ(label.GetNode().ChildCount(), 1);
    EXPECT_EQ(label.GetNode().Child(0).LocalPosition(), Vec3()) << "the tag takes no room before the emoji";
    EXPECT_TRUE(SitsOnBlanks(label.GetNode().Child(0), label));
    // Only the blanks and the one visible character are laid out; the tags add none.
    EXPECT_EQ(label.Layout().Characters().size(), blanks.size() + 1);
    EXPECT_THAT(label.Layout().Links(), testing::ElementsAre(address));
    EXPECT_EQ(label.Layout().Characters().back().link, 0);
  }
}

TEST_F(RichText, TheLabelsLimitsDecideWhichEmojiAreShown) {
  const std::string lead = "一二三四五六七";
  Label& limited = MakeLabel(R"("overflow": "ResizeHeight", "maxLines": 1)");
  limited.SetText(lead + "<笑>");
  // With one line allowed, the seven characters leave no room for the emoji. It gets no sprite,
  // and its name stays as text without the "<".
  EXPECT_EQ(limited.Text(), lead + "笑>");
  EXPECT_EQ(limited.GetNode().ChildCount(), 0);

  Label& clamped = MakeLabel(R"("overflow": "ClampContent")");
  clamped.SetText("<笑>\n<笑>");
  // Both emoji are replaced by blanks, with the line break as the one extra character, yet only
  // one of them gets a sprite.
  EXPECT_EQ(clamped.Text().size(), 2 * Blanks(clamped) + 1);
  EXPECT_EQ(clamped.GetNode().ChildCount(), 1);

  Label& endless = MakeLabel(R"("overflow": "ResizeFreely")");
  // Fourteen characters come first, so the sprite must follow a label that grows beyond its
  // authored width.
  endless.SetText(lead + lead + "<笑>");
  EXPECT_TRUE(SitsOnBlanks(endless.GetNode().Child(0), endless));
}

}  // namespace
