#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>

#include "platform/core/object.h"

namespace platform {

/// Raised by dereferencing a handle that is empty or whose object is gone.
class MissingObject : public std::runtime_error {
 public:
  MissingObject(const std::type_info& type, bool wasDestroyed);
};

/// A non-owning reference to an Object. It tests false once the object is destroyed, and
/// dereferencing it then throws MissingObject. T may be incomplete where the handle is only held.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) : id_(object ? object->Id() : ObjectId{}) {}
  template <std::derived_from<T> U>
  Handle(U& object) : id_(object.Id()) {}
  template <class U>
  requires(!std::same_as<U, T> && std::derived_from<U, T>) Handle(const Handle<U>& other) : id_(other.Id()) {}

  explicit operator bool() const { return Object::Resolve(id_) != nullptr; }
  /// The object or null. The pointer is good until the frame ends; do not store it.
  T* Get() const { return static_cast<T*>(Object::Resolve(id_)); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* object = Get();
    if (!object) throw MissingObject(typeid(T), id_ != ObjectId{});
    return *object;
  }

  /// The same object as a U, or an empty handle when it is not one.
  template <class U>
  Handle<U> As() const {
    return dynamic_cast<U*>(Object::Resolve(id_));
  }

  ObjectId Id() const { return id_; }
  /// Compares identity, so a stale handle still finds its entry in a list.
  friend bool operator==(const Handle& a, const Handle& b) { return a.id_ == b.id_; }

 private:
  ObjectId id_;
};

}  // namespace platform
