#pragma once

#include <memory>
#include <vector>

#include "platform/render/drawable.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace platform {

/// The base of the components that draw with materials. Disabling one hides it.
class Renderer : public Component, public Drawable {
 public:
  using Materials = std::vector<std::shared_ptr<Material>>;

  /// The slots as they are; changing one of these materials changes all who share it.
  const Materials& SharedMaterials() const { return slots_.materials; }
  /// The first slot's; null without one.
  std::shared_ptr<Material> SharedMaterial() const;
  /// The first slot's material, made this renderer's own copy on first use. Never null: an empty slot
  /// gets a copy of the look that the renderer has without a material.
  std::shared_ptr<Material> OwnMaterial();
  /// The same for every slot.
  const Materials& OwnMaterials();
  void SetMaterials(Materials materials);
  /// Replaces the first slot.
  void SetMaterial(std::shared_ptr<Material> material);

  virtual Bounds WorldBounds() const = 0;
  /// Live and in the view of a camera that sees its layer. Needs no picture.
  bool IsVisible() const;
  /// Raised in the drawing phase of a frame in which IsVisible has changed; it starts as false. Only
  /// renderers that were asked for this are checked.
  Event<bool>& VisibilityChanged();

  void DeclareFields(Fields& fields) override;
  void OnEnabled() override { StartDrawing(*this); }
  void OnDisabled() override { StopDrawing(); }

  /// Into Environment().lightMaps; -1 for none. The map is read at uv * (x, y) + (z, w).
  int lightmapIndex = -1;
  Vec4 lightmapScaleOffset{1, 1, 0, 0};

 protected:
  /// What an empty slot draws with.
  virtual const Material& DefaultMaterial() const { return Material::Plain("Lit"); }
  /// A call with the slot's material, queue and light map, sorted by `center`; it lacks its triangles.
  DrawCall CallFor(size_t slot, const Camera& camera, Vec3 center) const;

 private:
  friend class VisibilityWatch;

  /// Authored as one material or as a list of them.
  struct Slots {
    Materials materials;
  };
  friend void ReadField(Slots& field, const Json& json, Linker& linker);

  void MakeOwn(size_t slot);

  Slots slots_;
  /// The copies made for this renderer, wherever they are now.
  std::vector<std::weak_ptr<Material>> copies_;
  Event<bool> visibilityChanged_;
  bool watched_ = false;
  bool wasVisible_ = false;
};

}  // namespace platform
