#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/per_run.h"

namespace platform {

/// The run's one built-in T of that name, made on first use. `make` answers null for an unknown name.
template <class T>
std::shared_ptr<T> FindBuiltIn(std::string_view name, std::shared_ptr<T> (*make)(std::string_view)) {
  auto& made = PerRun<std::map<std::string, std::shared_ptr<T>, std::less<>>>();
  if (const auto found = made.find(name); found != made.end() && !found->second->IsDestroyed()) {
    return found->second;
  }
  std::shared_ptr<T> asset = make(name);
  if (asset) {
    asset->SetName(std::string(name));
    made[asset->Name()] = asset;
  }
  return asset;
}

}  // namespace platform
