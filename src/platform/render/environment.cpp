/*
 * Holds the scene's look, the sunlight and the quality level. Settings start afresh once their
 * scene is gone, the light comes from the last in the list of enabled suns, and the level switches
 * shadows and smooth edges.
 */
#include "platform/render/environment.h"

#include "platform/core/per_run.h"
#include "platform/scene/fields.h"
#include "platform/scene/live_list.h"
#include "platform/scene/scene.h"

namespace platform {
namespace {

struct SceneEnvironment {
  Handle<Scene> scene;
  EnvironmentSettings settings;
};

LiveList<SunLight>& LiveSuns() { return PerRun<LiveList<SunLight>>(); }

// A name's index is its level, so kMedium and kHigh must follow this order.
constexpr std::string_view kQualityNames[] = {"Low", "Medium", "High"};
constexpr int kMedium = 1, kHigh = 2;

int qualityLevel = kMedium;
const ResetEachRun reset(qualityLevel);

}  // namespace

EnvironmentSettings& Environment() {
  auto& current = PerRun<SceneEnvironment>();
  if (!current.scene) current = {Scenes::Active(), {}};
  return current.settings;
}

Daylight SunLight::Current() {
  if (LiveSuns().Items().empty()) return {};
  const SunLight& sun = *LiveSuns().Items().back();
  Daylight light = sun.light_;
  // The node's pose sets the direction, whatever light_ holds.
  light.direction = sun.GetNode().Forward();
  return light;
}

void SunLight::DeclareFields(Fields& fields) {
  fields("color", light_.sun)("sky", light_.sky)("ground", light_.ground);
}

void SunLight::OnEnabled() { LiveSuns().Add(*this); }

void SunLight::OnDisabled() { LiveSuns().Remove(*this); }

std::span<const std::string_view> Quality::Names() { return kQualityNames; }
int Quality::Level() { return qualityLevel; }
// A level of 7 becomes 2 and -1 becomes 0, so it stays a valid index into kQualityNames.
void Quality::SetLevel(int level) { qualityLevel = Clamp(level, 0, kHigh); }
bool Quality::HasShadows() { return qualityLevel >= kMedium; }
bool Quality::HasSmoothEdges() { return qualityLevel >= kHigh; }

}  // namespace platform
