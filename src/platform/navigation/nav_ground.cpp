/*
 * Turns the area names into mask bits when the ground is enabled and lists it in the run's
 * NavWorld, which it leaves again when disabled.
 */
#include "platform/navigation/nav_ground.h"

#include "platform/core/per_run.h"
#include "platform/navigation/nav_world.h"
#include "platform/scene/fields.h"

namespace platform {

void NavGround::DeclareFields(Fields& fields) { fields("areas", areaNames_); }

void NavGround::OnEnabled() {
  NavWorld& world = PerRun<NavWorld>();
  for (const std::string& name : areaNames_) areas_ |= world.DefineArea(name);
  world.Add(*this);
}

void NavGround::OnDisabled() { PerRun<NavWorld>().Remove(*this); }

}  // namespace platform
