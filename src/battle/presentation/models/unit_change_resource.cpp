/*
 * Declares by name the list of material changes and, within each entry, its renderer name and
 * materials.
 */
#include "battle/presentation/models/unit_change_resource.h"

#include "platform/render/material.h"
#include "platform/scene/fields.h"

void UnitChangeModel::DeclareFields(Fields& fields) {
  fields("rendername", rendername)("materials", materials);
}

void UnitChangeResource::DeclareFields(Fields& fields) { fields("unitChangeAry", unitChangeAry); }
