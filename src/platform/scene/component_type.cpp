/*
 * Registers component classes in the shared catalog and finds them by name; the catalog keeps only
 * pointers, so a registered type must outlive its use.
 */
#include "platform/scene/component_type.h"

#include <stdexcept>

#include "platform/scene/component_catalog.h"

namespace platform {

void ComponentType::Register(const ComponentType& type) {
  // emplace leaves an existing entry alone, so the same object passes again and another of that
  // name throws.
  if (ComponentCatalog().emplace(type.name, &type).first->second != &type) {
    throw std::logic_error("two component classes are named " + type.name);
  }
}

const ComponentType* ComponentType::Find(std::string_view name) {
  const auto found = ComponentCatalog().find(name);
  return found == ComponentCatalog().end() ? nullptr : found->second;
}

}  // namespace platform
