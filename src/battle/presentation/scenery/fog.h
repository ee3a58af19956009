#pragma once

#include "foundation/engine_types.h"
#include "platform/render/environment.h"

/// Gives the scene its fog each time it is enabled. Disabling it leaves the fog as it is.
class Fog : public Component {
 public:
  /// For preparing scenes: the node's Fog, added when missing, filled from the scene's fog.
  static Fog& cacheFog(Node& obj);

  void DeclareFields(Fields& fields) override;
  void OnEnabled() override;

  bool IsFog = false;
  Color fogColor;
  platform::FogMode fogMode = platform::FogMode::Linear;
  float StartDistance = 0, EndDistance = 0;
};
