#pragma once

#include "platform/render/drawable.h"
#include "platform/scene/component.h"
#include "platform/scene/layers.h"

namespace platform {

/// A soft dark spot on the collider below its node, fainter the higher the node is.
class BlobShadow : public Component, public Drawable {
 public:
  void Draw(const Camera& camera, DrawList& list) override;
  void DeclareFields(Fields& fields) override;
  void OnEnabled() override { StartDrawing(*this); }
  void OnDisabled() override { StopDrawing(); }

  float hoverHeight = 0.2f;  ///< The shadow is cast from this far above the node.
  float maxProjectionDistance = 10;
  float girth = 1;                   ///< The width of the body that casts it, before the node's scale.
  LayerMask layerMask = kAllLayers;  ///< What it falls on.
};

}  // namespace platform
