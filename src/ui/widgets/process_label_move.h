#pragma once

#include <string>

#include "foundation/engine_types.h"

/// Shows `Content` on its node's label, followed by one, two, then three dots, over and over.
class ProcessLabelMove : public Component {
 public:
  void DeclareFields(Fields& fields) override;
  void OnStarted() override;

  std::string Content;

 private:
  void Step();

  int count_ = 0;
};
