#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace platform {

/// Names one object for the life of the process. The default value names none.
struct ObjectId {
  uint32_t slot = 0;
  uint32_t generation = 0;

  bool operator==(const ObjectId&) const = default;
};

/// The base of everything a Handle can point to: nodes, components and assets. Main thread only.
class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  /// The live object of that id, or null.
  static Object* Resolve(ObjectId id) {
    if (id.slot >= slots_.size()) return nullptr;
    const Slot& slot = slots_[id.slot];
    return slot.generation == id.generation ? slot.object : nullptr;
  }

  ObjectId Id() const { return id_; }
  /// Grows with every object made; sort by it to get creation order.
  uint64_t Serial() const { return serial_; }
  /// Memory outlasts destruction until the frame ends, so this can be asked of `this` after a call out.
  bool IsDestroyed() const { return Resolve(id_) == nullptr; }

  virtual const std::string& Name() const = 0;
  /// Destroys the object before returning. Doing so again is harmless.
  virtual void DestroyNow() = 0;
  /// A share in the asset that this object is or belongs to; null for the objects of a scene.
  virtual std::shared_ptr<const void> Keeper() const { return nullptr; }

 protected:
  Object();
  /// From here on every handle to this object tests false.
  void Retire();

 private:
  struct Slot {
    Object* object;
    uint32_t generation;
  };
  static std::vector<Slot>& slots_;

  ObjectId id_;
  uint64_t serial_;
};

/// A class's name without its namespace.
std::string ClassName(const std::type_info& type);

}  // namespace platform
