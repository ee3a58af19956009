#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/engine_types.h"
#include "platform/widgets/label.h"

namespace platform {
class Atlas;
}

/// Rewrites every text set on the label of its node: "#R", "#G" and "#B" become colour tags, and an emoji
/// such as "<smile>" becomes blanks with a sprite over them. Whatever is not valid markup stays as it is.
/// Sprites are placed for a label with a top left pivot, whose size, font size and spacing are read once.
class UILabelExtension : public platform::TextRewriter {
 public:
  /// The emoji. Their names include the delimiters.
  std::shared_ptr<platform::Atlas> atlas;
  std::string Start_Char = "<";
  std::string End_Char = ">";
  /// The room that an emoji needs; at least the font size. Its sprite is 3 units larger.
  int32_t face_size = 0;

  void ProcessedText(const std::string& text) override;
  /// Destroys the sprites of the present text.
  void Refresh();

  void DeclareFields(Fields& fields) override;
  void OnCreated() override { ReadLabel(); }

 private:
  class Writer;

  void ReadLabel();
  /// Answers how much of the text it has taken; 0 when no emoji starts there.
  size_t TakeEmoji(std::string_view rest, Writer& writer);
  void PlaceSprite(std::string_view name, Vec2 position);

  Handle<platform::Label> label_;
  platform::TextStyle style_;
  int32_t spriteDepth_ = 0;
  std::vector<Handle<Node>> sprites_;
};
