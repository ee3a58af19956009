#pragma once

#include <vector>

#include "foundation/engine_types.h"
#include "platform/core/enum_names.h"

// Components that only carry values from a template to the scripts.

NAMED_ENUM(FindType, Guide = 1, FuncOpen, LittleRed);

/// Marks its node as the target of guide steps, feature unlocks or red dots.
class FindPathManager : public Component {
 public:
  struct TypeClass {
    FindType typeStyle = FindType::FuncOpen;
    int32_t id = 0;

    void DeclareFields(Fields& fields);
  };

  void DeclareFields(Fields& fields) override;

  /// Templates and scripts spell it "typeid".
  FindType typeId = FindType::FuncOpen;
  std::vector<TypeClass> typeClassList;
};

class UIProperty : public Component {
 public:
  void DeclareFields(Fields& fields) override;

  int32_t InstanceID = 0;
};

/// Names the templates of a scene's opening plot and of its boss plot.
class BornPlotAnim : public Component {
 public:
  void DeclareFields(Fields& fields) override;

  bool IsHaveBornPlot = false;
  Handle<Node> perfab;
  bool IsHaveBossPlot = false;
  Handle<Node> perfab_boss;
};
