#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/engine_types.h"

namespace platform {
class Material;
}

/// The materials that one renderer of a model takes.
struct UnitChangeModel {
  std::string rendername;  ///< The name of the renderer's node.
  std::vector<std::shared_ptr<platform::Material>> materials;

  void DeclareFields(Fields& fields);
};

/// On a template of its own: the materials of one rank of a model's weapon or cloth.
class UnitChangeResource final : public Component {
 public:
  void DeclareFields(Fields& fields) override;

  std::vector<UnitChangeModel> unitChangeAry;
};
