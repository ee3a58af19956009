#pragma once

#include <string>

#include "foundation/engine_types.h"

/// Each time it is enabled, appends a line "name===>path" for every node below its own to a file in the
/// working folder. The file of an earlier run is deleted when the component is created.
class AddNodePathToTxtBehaviour : public Component {
 public:
  static constexpr const char* fileName = "nodeInfo.txt";

  void OnCreated() override;
  void OnEnabled() override;

 private:
  /// Up to, and without, the nearest ancestor that is named like this component's node.
  std::string PathOf(const Node& node) const;
};
