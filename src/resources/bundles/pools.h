#pragma once

#include <functional>
#include <memory>
#include <unordered_set>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/per_run.h"

namespace Wexmar::Quorbel {

/// A stack of free items.
template <class T>
class ObjectPool {
 public:
  using ItemAction = std::function<void(T&)>;

  explicit ObjectPool(ItemAction onGet = {}, ItemAction onRelease = {})
      : onGet_(std::move(onGet)), onRelease_(std::move(onRelease)) {}

  std::shared_ptr<T> Get() {
    if (free_.empty()) {
      free_.push_back(std::make_shared<T>());
      ++countAll_;
    }
    std::shared_ptr<T> item = std::move(free_.back());
    free_.pop_back();
    if (onGet_) onGet_(*item);
    return item;
  }

  /// The item just released is refused a second time, or two users would come to share it.
  void Release(std::shared_ptr<T> item) {
    if (!free_.empty() && free_.back() == item) {
      return platform::Log::Error(
          "Internal error. Trying to destroy object that is already released to pool.");
    }
    if (onRelease_) onRelease_(*item);
    free_.push_back(std::move(item));
  }

  int countAll() const { return countAll_; }
  int countInactive() const { return static_cast<int>(free_.size()); }
  int countActive() const { return countAll() - countInactive(); }

 private:
  ItemAction onGet_;
  ItemAction onRelease_;
  std::vector<std::shared_ptr<T>> free_;
  int countAll_ = 0;
};

/// The run's pool of one kind of collection. Those it hands out are empty.
template <class Collection>
class CollectionPool {
 public:
  static std::shared_ptr<Collection> Get() { return platform::PerRun<CollectionPool>().pool_.Get(); }
  static void Release(std::shared_ptr<Collection> collection) {
    platform::PerRun<CollectionPool>().pool_.Release(std::move(collection));
  }

 private:
  ObjectPool<Collection> pool_{{}, [](Collection& collection) { collection.clear(); }};
};

template <class T>
using ListPool = CollectionPool<std::vector<T>>;
template <class T>
using HashSetPool = CollectionPool<std::unordered_set<T>>;

}  // namespace Wexmar::Quorbel
