#pragma once

#include <cstdint>
#include <vector>

#include "foundation/engine_types.h"

class NHUDText;

/// For trying number styles out: a "Start" button that rains numbers on every number area below its node.
class NHUDShow final : public Component {
 public:
  void DeclareFields(Fields& fields) override;
  void OnCreated() override;
  void OnFrameStep() override;

  /// A HudTextLabelType. Authored as "style", since in a template "type" names the component's class.
  int32_t type = 4;

 private:
  void Rain(Handle<NHUDText> hud) const;

  std::vector<Handle<NHUDText>> huds;
};
