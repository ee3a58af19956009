/*
 * Turns the panel's world rectangle into a clip range on each renderer's material, once on the
 * first frame step and again at every clip move of the panel.
 */
#include "ui/sorting/ui_partical_clip.h"

#include "platform/render/renderer.h"
#include "platform/widgets/panel.h"

using platform::Material;

void UIParticalClip::OnStarted() {
  panel_ = GetNode().GetInParents<platform::Panel>();
  renderers_ = GetNode().GetAllInChildren<platform::Renderer>();
  if (panel_) listener_ = panel_->onClipMove.Add([self = Handle(this)] { self->Clip(); });
}

void UIParticalClip::OnFrameStep() {
  if (std::exchange(needsFirstClip_, false)) Clip();
}

void UIParticalClip::OnDestroyed() {
  if (panel_) panel_->onClipMove.Remove(listener_);
}

void UIParticalClip::Clip() const {
  constexpr platform::Vec4 kHardEdge{1000, 1000, 0, 0};
  if (!panel_) return;
  const platform::Corners corners = panel_->WorldCorners();
  const Vec2 center = (corners[0] + corners[2]) * 0.5f;
  const Vec2 half = (corners[2] - corners[0]) * 0.5f;
  if (half.x == 0 || half.y == 0) return;
  for (const Handle<platform::Renderer>& renderer : renderers_) {
    if (!renderer) continue;
    const auto material = renderer->OwnMaterial();
    // Maps a world point p to p / half - center / half, which is -1 to 1 inside the panel. Corners
    // (2, 0) and (6, 2) give center (4, 1), half (2, 1) and the range (-2, -1, 0.5, 1).
    material->SetVector(Material::kClipRange, {-center / half, 1.f / half});
    material->SetVector(Material::kClipArgs, kHardEdge);
  }
}
