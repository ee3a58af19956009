#pragma once

#include <memory>

#include "foundation/engine_types.h"

namespace platform {
class LineRenderer;
class Shader;
}  // namespace platform

/// The aiming line of a single-target commander skill, on the template "DrawLine". Its node stands at the
/// target, and the line is level.
class LinesGR final : public Component {
 public:
  /// A line that is not drawn yet, switched off, and the current one; empty when the library has no
  /// template for it.
  static Handle<LinesGR> CreateLine(Node& parent);
  /// The line made last.
  static inline Handle<LinesGR> current;

  void SetEndPosition(Vec3 point) { GetNode().SetPosition(point); }
  /// Switches the line and this component on.
  void StartDrawLine(Vec3 start);
  void StopDrawLine();

  void DeclareFields(Fields& fields) override;

  float lineWideth = 0.3f;
  Color lineColor{1, 0, 0};
  float offset = 0;  ///< The line ends this far from the node, against the world's x axis.
  std::shared_ptr<platform::Shader> shader;

 private:
  void Init();

  Handle<platform::LineRenderer> renderer_;
};
