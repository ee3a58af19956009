#pragma once

#include <vector>

#include "platform/scene/live_list.h"

namespace platform {

class Element;
class Panel;

/// The toolkit's work after the late steps: anchors first, then each panel's draw calls in depth order.
/// While nothing but positions change, it allocates nothing.
class WidgetLayout {
 public:
  WidgetLayout();
  static WidgetLayout& Get();

  LiveList<Element> anchored;

  void Add(Panel& panel);
  void Remove(Panel& panel);
  void InvalidateOrder() { orderIsStale_ = true; }

 private:
  void Run();

  std::vector<Panel*> panels_;
  /// A copy for the walk, during which sort lists call out.
  std::vector<Panel*> round_;
  bool orderIsStale_ = false;
};

/// The drawing order of two panels, or of two widgets in one panel.
template <class T>
bool IsBehind(const T* a, const T* b) {
  return a->Depth() != b->Depth() ? a->Depth() < b->Depth() : a->Serial() < b->Serial();
}

}  // namespace platform
