/*
 * Binds the members of the marker components to the field names that templates use.
 */
#include "ui/widgets/markers.h"

#include "platform/scene/fields.h"

void FindPathManager::TypeClass::DeclareFields(Fields& fields) { fields("typeStyle", typeStyle)("id", id); }

void FindPathManager::DeclareFields(Fields& fields) {
  // `typeid` is a C++ keyword, so the member cannot bear the field's name.
  fields("typeid", typeId)("typeClassList", typeClassList);
}

void UIProperty::DeclareFields(Fields& fields) { fields("InstanceID", InstanceID); }

void BornPlotAnim::DeclareFields(Fields& fields) {
  fields("IsHaveBornPlot", IsHaveBornPlot)("perfab", perfab);
  fields("IsHaveBossPlot", IsHaveBossPlot)("perfab_boss", perfab_boss);
}
