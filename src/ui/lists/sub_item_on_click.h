#pragma once

#include "ui/lists/fold_out_row.h"

namespace platform {
class ScrollView;
}

/// A fold-out row whose button opens and closes it. Afterwards the scroll view above is brought back to
/// its content.
class SubItemOnClick : public FoldOutRow {
 public:
  /// The button.
  Handle<Node> click_go;
  /// Shown while the row is closed; optional.
  Handle<Node> btnBg_obj;
  float half_item_height = 0;
  /// The scroll view above, once the row is set up.
  Handle<platform::ScrollView> uisv;
  /// The row is set up and listens to its button.
  bool IsStart = false;

  /// Acts as a click on that button, also before the row has started.
  void OpItem(Handle<Node> button);

  void DeclareFields(Fields& fields) override;
  void OnStarted() override { SetUp(); }

 private:
  void SetUp();
  void RevealButton(platform::ScrollView& view, const Node& button) const;
  void CloseGaps(platform::ScrollView& view) const;
};
