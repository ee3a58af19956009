#pragma once

#include <string>

#include "foundation/engine_types.h"

/// Shows `Content` on its node's label, followed by one, two, then three dots, over and over, while it is
/// live: a hidden label keeps its text and costs nothing.
class ProcessLabelMove : public Component {
 public:
  void DeclareFields(Fields& fields) override;
  void OnEnabled() override;
  void OnDisabled() override;

  std::string Content;

 private:
  void Step();

  int count_ = 0;
  platform::TaskId steps_ = 0;
};
