#pragma once

#include <functional>
#include <vector>

#include "platform/scene/node.h"

namespace platform {

class ScrollView;

/// An endless list: lines its node's children up along the scroll view above, and moves one that has
/// left the view to the other end.
class WrapContent : public Component {
 public:
  int32_t itemSize = 100;
  /// The places that exist, counted rightwards or downwards from the node. Equal for no end.
  int32_t minIndex = 0;
  int32_t maxIndex = 0;
  /// An item was put on a place.
  std::function<void(Handle<Node> item, int32_t index)> onInitializeItem;

  /// Puts the children on the places from 0 on, in their own order.
  void ResetChildPositions();
  void Wrap();

  void DeclareFields(Fields& fields) override;
  void OnStarted() override;

 private:
  Vec3 Step() const;
  void Put(Node& item, int32_t index);

  Handle<ScrollView> view_;
};

}  // namespace platform
