#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/navigation/nav_ground.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/scene/live_list.h"

namespace platform {

/// The run's ground: its area names, the live NavGround components and the mesh baked from them.
class NavWorld {
 public:
  AreaMask FindArea(std::string_view name) const;
  /// Gives a new name its bit. Throws when there is none left.
  AreaMask DefineArea(const std::string& name);

  void Add(NavGround& ground);
  void Remove(NavGround& ground);

  /// Null without ground to walk on. Good until a NavGround comes or goes.
  const NavMesh* Baked();
  /// Differs from its last reading when paths have to be planned again.
  uint32_t Version() const { return version_; }

 private:
  std::vector<GroundPiece> CollectPieces() const;

  std::vector<std::string> areaNames_{"Walkable"};
  LiveList<NavGround> grounds_;
  uint32_t version_ = 0;
  uint32_t bakedVersion_ = 0;
  std::unique_ptr<NavMesh> mesh_;
};

}  // namespace platform
