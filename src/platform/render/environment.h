#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/core/enum_names.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace platform {

class Texture;

NAMED_ENUM(FogMode, Linear = 1, Exponential, ExponentialSquared);

/// Begins at `start` and hides everything from about `end` on; the mode shapes the rise between them.
struct FogSettings {
  bool enabled = false;
  FogMode mode = FogMode::Linear;
  Color color{0.5f, 0.5f, 0.5f};
  float start = 0, end = 300;
};

NAMED_ENUM(LightMapMode, NonDirectional, Directional);

/// Baked light, which replaces the sun on the renderers that point to it.
struct LightMap {
  std::shared_ptr<Texture> color;
  /// Where the light comes from, as a world direction packed into 0..1. Read in the Directional mode.
  std::shared_ptr<Texture> direction;
};

struct EnvironmentSettings {
  FogSettings fog;
  LightMapMode lightMapMode = LightMapMode::NonDirectional;
  std::vector<LightMap> lightMaps;
};

/// The active scene's fog and baked light. They are forgotten when that scene is unloaded.
EnvironmentSettings& Environment();

/// The light on lit surfaces. The default is a mild afternoon.
struct Daylight {
  Vec3 direction{0.37f, -0.8f, 0.47f};  ///< The way the rays travel.
  Color sun{0.62f, 0.58f, 0.5f};
  Color sky{0.56f, 0.6f, 0.68f};     ///< Reaches what faces up.
  Color ground{0.4f, 0.37f, 0.35f};  ///< Reaches what faces down.
};

/// Replaces the default daylight while it is live, shining along its node's z axis.
class SunLight : public Component {
 public:
  /// That of the newest live sun, or the default.
  static Daylight Current();

  void DeclareFields(Fields& fields) override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  Daylight light_;
};

/// How much the picture may cost: "Low" leaves out shadows, and "High" smooths edges.
namespace Quality {

std::span<const std::string_view> Names();
/// An index into Names(); "Medium" at first.
int Level();
/// Clamped to the levels there are.
void SetLevel(int level);

bool HasShadows();
bool HasSmoothEdges();

}  // namespace Quality
}  // namespace platform
