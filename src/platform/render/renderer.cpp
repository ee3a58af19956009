/*
 * Keeps a renderer's material slots, begins its draw calls and reports changes of its visibility.
 * Materials are shared until OwnMaterial or OwnMaterials goes through MakeOwn, which puts a clone
 * in the slot and remembers it, so that later calls leave it alone. The first call of
 * VisibilityChanged enters the renderer in the run's VisibilityWatch, which compares its
 * visibility once a frame.
 */
#include "platform/render/renderer.h"

#include <algorithm>

#include "platform/core/frame_phase.h"
#include "platform/core/log.h"
#include "platform/core/per_run.h"
#include "platform/render/camera.h"
#include "platform/render/environment.h"
#include "platform/scene/fields.h"

namespace platform {

/// Checks, once a frame, the renderers whose visibility somebody listens to.
class VisibilityWatch {
 public:
  VisibilityWatch() {
    EveryFrame(FramePhase::Drawing, [this] { Check(); });
  }

  std::vector<Handle<Renderer>> renderers;

 private:
  void Check() {
    std::erase_if(renderers, [](const Handle<Renderer>& renderer) { return !renderer; });
    // Goes by index and tests each handle again, because a handler may add renderers to this list
    // or destroy some that are still to come.
    for (size_t i = 0; i < renderers.size(); ++i) {
      Renderer* renderer = renderers[i].Get();
      if (!renderer || renderer->IsVisible() == renderer->wasVisible_) continue;
      // Changes before the handlers run, so that one change is told once even if a handler fails.
      renderer->wasVisible_ = !renderer->wasVisible_;
      RunGuarded(*renderer, [renderer] { renderer->visibilityChanged_(renderer->wasVisible_); });
    }
  }
};

void ReadField(Renderer::Slots& field, const Json& json, Linker& linker) {
  ReadField(field.materials, json.IsList() ? json : Json(Json::List{json}), linker);
}

std::shared_ptr<Material> Renderer::SharedMaterial() const {
  return slots_.materials.empty() ? nullptr : slots_.materials[0];
}

std::shared_ptr<Material> Renderer::OwnMaterial() {
  MakeOwn(0);
  return slots_.materials[0];
}

const Renderer::Materials& Renderer::OwnMaterials() {
  // Without slots this returns the empty list, whereas OwnMaterial adds a slot.
  for (size_t slot = 0; slot < slots_.materials.size(); ++slot) MakeOwn(slot);
  return slots_.materials;
}

void Renderer::SetMaterials(Materials materials) { slots_.materials = std::move(materials); }

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
  if (slots_.materials.empty()) slots_.materials.resize(1);
  slots_.materials[0] = std::move(material);
}

bool Renderer::IsVisible() const {
  if (!IsLive()) return false;
  const Bounds bounds = WorldBounds();
  return std::ranges::any_of(Camera::All(), [&](const Handle<Camera>& camera) {
    return camera->Sees(GetNode().Layer()) && camera->Sees(bounds);
  });
}

Event<bool>& Renderer::VisibilityChanged() {
  // Enters the renderer only once, however often the event is asked for.
  if (!std::exchange(watched_, true)) PerRun<VisibilityWatch>().renderers.push_back(this);
  return visibilityChanged_;
}

void Renderer::DeclareFields(Fields& fields) {
  fields("material", slots_)("lightmapIndex", lightmapIndex)("lightmapScaleOffset", lightmapScaleOffset);
}

DrawCall Renderer::CallFor(size_t slot, const Camera& camera, Vec3 center) const {
  const Materials& materials = slots_.materials;
  const Material& material =
      slot < materials.size() && materials[slot] ? *materials[slot] : DefaultMaterial();
  DrawCall call{.material = &material,
                .queue = material.RenderQueue(),
                .distance = glm::dot(center - camera.GetNode().Position(), camera.GetNode().Forward()),
                .lightMapScaleOffset = lightmapScaleOffset};
  // An index outside the list draws without a light map.
  if (lightmapIndex >= 0 && lightmapIndex < std::ssize(Environment().lightMaps)) {
    call.lightMap = &Environment().lightMaps[lightmapIndex];
  }
  return call;
}

void Renderer::MakeOwn(size_t slot) {
  if (slots_.materials.empty()) slots_.materials.resize(1);
  std::shared_ptr<Material>& material = slots_.materials[slot];
  // Must come before the search: an expired entry locks to null, would equal an empty slot and
  // leave it without a material.
  std::erase_if(copies_, [](const auto& copy) { return copy.expired(); });
  if (std::ranges::any_of(copies_, [&](const auto& copy) { return copy.lock() == material; })) return;
  material = (material ? *material : DefaultMaterial()).Clone();
  copies_.push_back(material);
}

}  // namespace platform
