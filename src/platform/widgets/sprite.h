#pragma once

#include <string>

#include "platform/widgets/widget.h"

namespace platform {

class Atlas;
struct AtlasSprite;

NAMED_ENUM(SpriteType, Simple, Sliced, Filled);
/// A filled sprite grows from the left, from the bottom, or clockwise from the top.
NAMED_ENUM(FillDirection, Horizontal, Vertical, Radial);

/// Shows one picture of an atlas.
class Sprite : public Widget {
 public:
  SpriteType type = SpriteType::Simple;
  FillDirection fillDirection = FillDirection::Horizontal;
  /// Fills from the other end.
  bool invertFill = false;

  const std::shared_ptr<Atlas>& GetAtlas() const { return atlas_; }
  void SetAtlas(std::shared_ptr<Atlas> atlas);
  const std::string& SpriteName() const { return spriteName_; }
  /// A name that the atlas lacks shows nothing. It is reported once for each atlas and name, when the
  /// panel next arranges its widgets.
  void SetSpriteName(std::string name);
  /// Null without an atlas, or when it lacks the name.
  const AtlasSprite* GetAtlasSprite() const;

  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount) { fillAmount_ = Clamp01(amount); }

  /// Drawn with the atlas's grey material.
  bool IsGray() const { return isGray_; }
  void SetIsGray(bool gray);
  /// Null without an atlas.
  std::shared_ptr<Material> GetMaterial() const;

  /// Takes the picture's own size, rounded up to even numbers. Nothing for a sliced picture with a
  /// border.
  void MakePixelPerfectOnlySize();
  /// The same, and puts the node on whole units.
  void MakePixelPerfect();

  const Asset* Look() const override;
  void BuildShape(WidgetShape& shape) const override;
  void DeclareFields(Fields& fields) override;

 protected:
  Vec2 NaturalSize() const override;

 private:
  std::shared_ptr<Atlas> atlas_;
  std::string spriteName_;
  float fillAmount_ = 1;
  bool isGray_ = false;
};

}  // namespace platform
