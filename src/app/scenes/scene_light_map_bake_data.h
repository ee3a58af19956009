#pragma once

#include <memory>
#include <vector>

#include "foundation/engine_types.h"
#include "platform/render/environment.h"

namespace platform {
class Renderer;
}

/// Carries a scene's baked light. It does nothing until it is asked to.
class SceneLightMapBakeData : public Component {
 public:
  struct RendererInfo {
    void DeclareFields(Fields& fields);

    Handle<platform::Renderer> renderer;
    int32_t lightmapIndex = 0;
    platform::Vec4 lightmapScaleOffset{1, 1, 0, 0};
  };

  /// Makes the maps the scene's own, and points the renderers at them.
  void LoadSettings();

  void DeclareFields(Fields& fields) override;

  /// The colour maps and the direction maps.
  std::vector<std::shared_ptr<platform::Texture>> lightmapFar, lightmapNear;
  platform::LightMapMode mode = platform::LightMapMode::NonDirectional;
  std::vector<RendererInfo> m_RendererInfo;
};
