/*
 * Puts a scene's baked lighting into effect when LoadSettings is called. It sets the light map
 * mode and the list of maps in the environment, and then gives each listed renderer its map index,
 * scale and offset. With no maps at all, the environment keeps its present list.
 */
#include "app/scenes/scene_light_map_bake_data.h"

#include <algorithm>

#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/fields.h"

void SceneLightMapBakeData::RendererInfo::DeclareFields(Fields& fields) {
  fields("renderer", renderer)("lightmapIndex", lightmapIndex)("lightmapScaleOffset", lightmapScaleOffset);
}

void SceneLightMapBakeData::DeclareFields(Fields& fields) {
  fields("lightmapFar", lightmapFar)("lightmapNear", lightmapNear)("mode", mode)("m_RendererInfo",
                                                                                 m_RendererInfo);
}

void SceneLightMapBakeData::LoadSettings() {
  platform::EnvironmentSettings& environment = platform::Environment();
  environment.lightMapMode = mode;
  // Sized by the longer list: three colour maps and two direction maps make three entries, the
  // last without a direction.
  std::vector<platform::LightMap> maps(std::max(lightmapFar.size(), lightmapNear.size()));
  for (size_t i = 0; i < lightmapFar.size(); ++i) maps[i].color = lightmapFar[i];
  for (size_t i = 0; i < lightmapNear.size(); ++i) maps[i].direction = lightmapNear[i];
  if (!maps.empty()) environment.lightMaps = std::move(maps);

  for (const RendererInfo& info : m_RendererInfo) {
    if (!info.renderer) continue;
    info.renderer->lightmapIndex = info.lightmapIndex;
    info.renderer->lightmapScaleOffset = info.lightmapScaleOffset;
  }
}
