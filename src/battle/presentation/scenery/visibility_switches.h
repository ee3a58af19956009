#pragma once

#include <string>
#include <vector>

#include "foundation/engine_types.h"
#include "platform/core/enum_names.h"

/// The base of the components that act when their node's renderer comes into view or leaves it.
class VisibilitySwitch : public Component {
 public:
  void OnCreated() override;

  bool isRendering = false;

 protected:
  /// `isRendering` has changed.
  virtual void Switch() = 0;
};

/// Tells its owner.
class RenderVisble : public VisibilitySwitch {
 public:
  Action OnVisible, OnInvisible;

 protected:
  void Switch() override;
};

/// What is switched off: the children, the animator or the frame animation.
NAMED_ENUM(opType, 隐藏所有, 不激活动画, 不激活帧动画);

/// Switches work off while its renderer is out of view. Until the first change everything stays as the
/// template has it.
class SceneRenderOptimize : public VisibilitySwitch {
 public:
  void DeclareFields(Fields& fields) override;
  void OnCreated() override;

  opType _opType = opType::隐藏所有;
  std::vector<Handle<Node>> others;  ///< Switched too, whatever the type.

 protected:
  void Switch() override;

 private:
  std::vector<Handle<Node>> childs;
  Handle<Component> animation_;
};

/// An artist's notes on when to hide and show renderers. It does nothing by itself.
class RendererTool : public Component {
 public:
  void DeclareFields(Fields& fields) override;

  std::vector<float> hideRendererTimeList, showRendererTimeList;
  std::vector<std::string> RendererPathNames;
};
