#include "platform/widgets/root.h"

#include "platform/device/screen.h"
#include "platform/scene/fields.h"
#include "platform/widgets/panel.h"

namespace platform {
namespace {

Vec2 ScreenSize() { return Vec2(Screen::Width(), Screen::Height()); }

}  // namespace

Vec2 Root::ViewSize() const { return ScreenSize() * PixelSizeAdjustment(); }

float Root::PixelSizeAdjustment() const {
  const Vec2 ratio = Vec2(std::max(manualWidth, 1), std::max(manualHeight, 1)) / ScreenSize();
  if (fit == RootFit::Width) return ratio.x;
  if (fit == RootFit::Height) return ratio.y;
  return std::max(ratio.x, ratio.y);
}

float Root::PixelSizeAdjustmentAt(const Node& node) {
  const Handle<Root> root = node.GetInParents<Root>();
  return root ? root->PixelSizeAdjustment() : 1;
}

void Root::DeclareFields(Fields& fields) {
  fields("manualWidth", manualWidth)("manualHeight", manualHeight)("fit", fit);
}

void Root::OnCreated() {
  FitScreen();
  GetNode().GetOrAdd<Panel>();
}

void Root::OnFrameStep() { FitScreen(); }

void Root::FitScreen() {
  const Vec3 scale = kOne * (2 / ViewSize().y);
  if (GetNode().LocalScale() != scale) GetNode().SetLocalScale(scale);
}

}  // namespace platform
