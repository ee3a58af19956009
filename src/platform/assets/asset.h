#pragma once

#include <memory>
#include <string>

#include "platform/core/object.h"

namespace platform {

/// Data that nodes share: a text, a texture, a material, a template. Always made with make_shared;
/// whoever uses one holds a shared_ptr, and one that only its bundle holds is unused.
class Asset : public Object, public std::enable_shared_from_this<Asset> {
 public:
  const std::string& Name() const override { return name_; }
  virtual void SetName(std::string name) { name_ = std::move(name); }

  /// Makes handles and scripts see the asset as gone. Those who hold a share can still use it.
  void DestroyNow() override { Retire(); }
  std::shared_ptr<const void> Keeper() const override { return weak_from_this().lock(); }

 private:
  std::string name_;
};

/// A share in the asset behind a handle's object; null when it is null or not a T.
template <class T>
std::shared_ptr<T> ShareAsset(Object* object) {
  T* asset = dynamic_cast<T*>(object);
  return asset ? std::static_pointer_cast<T>(asset->shared_from_this()) : nullptr;
}

}  // namespace platform
