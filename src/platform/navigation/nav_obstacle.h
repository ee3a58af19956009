#pragma once

#include "platform/scene/component.h"

namespace platform {

/// An upright cylinder round its node, which agents steer past while it is live. It may move, and
/// switching it is cheap, for it leaves the navigation mesh as it is.
class NavObstacle final : public Component {
 public:
  /// In world units.
  float Radius() const { return radius_; }
  void SetRadius(float radius) { radius_ = radius; }

  void DeclareFields(Fields& fields) override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  float radius_ = 0.5f;
};

}  // namespace platform
