/*
 * Hands out area bits and bakes the mesh lazily. Ground that comes or goes raises a version, and
 * the next call of Baked builds one mesh for however many changes came before it.
 */
#include "platform/navigation/nav_world.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "platform/physics/collider.h"
#include "platform/scene/node.h"

namespace platform {

AreaMask NavWorld::FindArea(std::string_view name) const {
  const auto found = std::ranges::find(areaNames_, name);
  // The bit follows from the position in the list: "Walkable" at 0 gives 1, the third name gives
  // 4. Names must therefore never be reordered or removed.
  return found == areaNames_.end() ? 0 : 1 << (found - areaNames_.begin());
}

AreaMask NavWorld::DefineArea(const std::string& name) {
  if (FindArea(name) == 0) {
    if (areaNames_.size() == kMaxAreas) {
      throw std::runtime_error(
          fmt::format("\"{}\" is one navigation area too many: {} are possible", name, kMaxAreas));
    }
    areaNames_.push_back(name);
  }
  return FindArea(name);
}

void NavWorld::Add(NavGround& ground) {
  grounds_.Add(ground);
  ++version_;
}

void NavWorld::Remove(NavGround& ground) {
  grounds_.Remove(ground);
  mesh_.reset();
  ++version_;
}

const NavMesh* NavWorld::Baked() {
  if (bakedVersion_ != version_) {
    // Noted before the bake, so that ground which yields no mesh is not baked again on the next
    // call.
    bakedVersion_ = version_;
    mesh_ = NavMesh::Bake(CollectPieces());
  }
  return mesh_.get();
}

std::vector<GroundPiece> NavWorld::CollectPieces() const {
  std::vector<GroundPiece> pieces;
  for (NavGround* ground : grounds_.Items()) {
    for (const Handle<Collider>& collider : ground->GetNode().GetAllInChildren<Collider>()) {
      const bool isOwn = collider->GetNode().GetInParents<NavGround>().Get() == ground;
      if (!isOwn || !collider->IsEnabled() || collider->IsTrigger()) continue;
      for (const Solid& solid : collider->Solids().Items()) pieces.push_back({solid, ground->Areas()});
    }
  }
  return pieces;
}

}  // namespace platform
