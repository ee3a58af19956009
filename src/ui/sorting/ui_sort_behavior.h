#pragma once

#include <memory>
#include <optional>

#include "foundation/engine_types.h"
#include "platform/widgets/panel.h"

namespace platform {
class Material;
}

/// Draws its node's renderer directly in front of a widget, or directly behind it.
class UISortBehavior : public platform::PanelSorted {
 public:
  /// Joins the sort list of the widget's panel. Call it after giving a live behaviour its widget.
  void UserStart();
  void UpdateSortUI() override;

  void DeclareFields(Fields& fields) override;
  void OnCreated() override;
  void OnEnabled() override { UserStart(); }
  void OnDisabled() override { LeavePanel(); }

  Handle<platform::Widget> widgetInFrontOfMe;
  /// In front of the widget; otherwise behind it.
  bool AddQueue = true;

 private:
  void LeavePanel();

  Handle<platform::Panel> panel_;
  std::shared_ptr<platform::Material> material_;
  std::optional<int32_t> last_eq_;
};

/// Whenever it is enabled, sorts every renderer on and below its node against one widget.
class RendererDepth : public Component {
 public:
  void DeclareFields(Fields& fields) override;
  void OnEnabled() override;

  Handle<platform::Widget> target_widget;
  /// Templates may set it; it has no effect.
  int32_t order = 0;
};
