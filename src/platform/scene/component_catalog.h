#pragma once

#include <map>
#include <string_view>

namespace platform {

struct ComponentType;

/// Every registered component class, by name. ComponentType::Register fills it.
inline std::map<std::string_view, const ComponentType*>& ComponentCatalog() {
  static std::map<std::string_view, const ComponentType*> types;
  return types;
}

}  // namespace platform
