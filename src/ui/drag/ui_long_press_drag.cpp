/*
 * Tells a tap from a long press by whether a copy exists when the finger is lifted. The frame step
 * makes the copy once the hold is long enough, drags move only that copy, and the release reports
 * either its position or a click. Being disabled ends the press without a report.
 */
#include "ui/drag/ui_long_press_drag.h"

#include <fmt/core.h>

#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/widgets/root.h"
#include "platform/widgets/widget_tools.h"

using namespace platform;

namespace {

constexpr double kHoldSeconds = 0.3;
constexpr float kCopyScale = 0.35f;

}  // namespace

void UILongPressDrag::OnPress(bool pressed) {
  if (pressed) {
    pressedAt_ = Clock::RealTime();
  } else if (const std::optional<Vec3> dropped = EndPress()) {
    if (const VectorDelegate report = dragEnd) report(GetNode(), *dropped);
  } else if (const VoidDelegate click = onClick) {
    click(GetNode());
  }
}

void UILongPressDrag::OnDrag(Vec2 delta) {
  // Movement during the hold is dropped, so the copy starts from its own place.
  if (!copy_) return;
  const Vec2 move = delta * Root::PixelSizeAdjustmentAt(GetNode());
  Log::Info(fmt::format("drag:({:.1f}, {:.1f})", move.x, move.y));
  copy_->SetLocalPosition(copy_->LocalPosition() + Vec3(move, 0));
}

void UILongPressDrag::OnFrameStep() {
  if (!pressedAt_ || copy_ || Clock::RealTime() - *pressedAt_ < kHoldSeconds) return;
  copy_ = WidgetTools::AddChild(GetNode(), GetNode());
  copy_->SetLocalScale(Vec3(kCopyScale));
}

std::optional<Vec3> UILongPressDrag::EndPress() {
  pressedAt_.reset();
  // Emptying the member first means that a handler called afterwards finds no copy left.
  const Handle<Node> copy = std::exchange(copy_, {});
  if (!copy) return std::nullopt;
  copy->Destroy();
  return copy->Position();
}
