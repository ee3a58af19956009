/*
 * Scrolls textures by adding to an offset in every frame, one component through a picture's
 * `uvRect` and the other through a material. The second takes its material when created and sets
 * the first offset and tiling when started; its later steps do nothing without a material.
 */
#include "ui/widgets/texture_scrolling.h"

#include "platform/core/clock.h"
#include "platform/render/renderer.h"
#include "platform/scene/fields.h"
#include "platform/widgets/picture.h"

namespace Clock = platform::Clock;

namespace {

// Takes off one whole texture at most: 1.25 becomes 0.25 and -1.25 becomes -0.25, but 2.5 becomes
// 1.5.
float Wrapped(float offset) { return offset > 1 ? offset - 1 : (offset < -1 ? offset + 1 : offset); }

}  // namespace

void test_ui_uv::DeclareFields(Fields& fields) { fields("x1speed", x1speed)("y1speed", y1speed); }

void test_ui_uv::OnFrameStep() {
  rect_.x += Clock::kFixedStep * x1speed;
  rect_.y += Clock::kFixedStep * y1speed;
  if (const auto picture = GetNode().Get<platform::Picture>()) picture->uvRect = rect_;
}

void UVAnimation::DeclareFields(Fields& fields) {
  fields("pauseTimer", pauseTimer)("uvDefaultTiling", uvDefaultTiling)("uvDefaultOffset", uvDefaultOffset);
  fields("uvOffsetSpeed", uvOffsetSpeed)("matDefaultColor", matDefaultColor);
}

void UVAnimation::OnCreated() {
  const auto renderer = GetNode().Get<platform::Renderer>();
  if (!renderer) return SetEnabled(false);
  // The component stays enabled here, so the other methods have to check `material_`.
  if (!renderer->SharedMaterial()) return;
  material_ = renderer->OwnMaterial();
  // The copy becomes the renderer's only material, in place of the whole list.
  renderer->SetMaterials({material_});
  material_->SetColor("_TintColor", matDefaultColor);
}

void UVAnimation::OnStarted() {
  if (!material_) return;
  offset_ = uvDefaultOffset;
  material_->SetTextureOffset(offset_);
  material_->SetTextureScale(uvDefaultTiling);
}

void UVAnimation::OnFrameStep() {
  if (!material_ || uvOffsetSpeed == Vec2()) return;
  offset_ += uvOffsetSpeed * (pauseTimer ? Clock::Delta() : Clock::UnscaledDelta());
  offset_ = {Wrapped(offset_.x), Wrapped(offset_.y)};
  material_->SetTextureOffset(offset_);
}

void UVAnimation::OnDestroyed() {
  // Null when OnCreated returned early.
  if (material_) material_->DestroyNow();
}
