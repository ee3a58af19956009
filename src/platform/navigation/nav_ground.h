#pragma once

#include <string>
#include <vector>

#include "platform/navigation/navigation.h"
#include "platform/scene/component.h"

namespace platform {

/// Makes the colliders of its node's tree part of the navigation mesh: as ground of the named areas, or
/// as walls when it names none. A NavGround further down takes over its own part of the tree. The mesh
/// is baked when it is next needed after one of these was enabled or disabled.
class NavGround final : public Component {
 public:
  AreaMask Areas() const { return areas_; }

  void DeclareFields(Fields& fields) override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  std::vector<std::string> areaNames_{"Walkable"};
  AreaMask areas_ = 0;
};

}  // namespace platform
