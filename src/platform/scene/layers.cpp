/*
 * Keeps the layer names in a table indexed by layer number; MaskOf decides which numbers are
 * valid, and is asked before the table is indexed.
 */
#include "platform/scene/layers.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "platform/core/per_run.h"

namespace platform::Layers {
namespace {

std::array<std::string, kCount> names{"Default", "", "", "", "", "UI"};
const ResetEachRun reset(names);

}  // namespace

void Define(int layer, std::string name) {
  if (MaskOf(layer) == 0) throw std::out_of_range("there is no layer " + std::to_string(layer));
  names[layer] = std::move(name);
}

int Find(std::string_view name) {
  const auto found = std::find(names.begin(), names.end(), name);
  // An empty name finds nothing, as it would otherwise match the first unnamed layer.
  return name.empty() || found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

std::string NameOf(int layer) { return MaskOf(layer) == 0 ? "" : names[layer]; }

}  // namespace platform::Layers
