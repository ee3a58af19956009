#include "platform/scene/component_type.h"

#include <map>
#include <stdexcept>

namespace platform {
namespace {

auto& Registered() {
  static std::map<std::string_view, const ComponentType*> types;
  return types;
}

}  // namespace

void ComponentType::Register(const ComponentType& type) {
  if (Registered().emplace(type.name, &type).first->second != &type) {
    throw std::logic_error("two component classes are named " + type.name);
  }
}

const ComponentType* ComponentType::Find(std::string_view name) {
  const auto found = Registered().find(name);
  return found == Registered().end() ? nullptr : found->second;
}

}  // namespace platform
