#include "platform/core/object.h"

#include <cxxabi.h>

#include <cstdlib>

#include "platform/core/handle.h"

namespace platform {
namespace {

// The tables are never freed, so that objects with static lifetime can still retire. They also
// outlive a run, which keeps the handles of one run stale in the next.
std::vector<uint32_t>& freeSlots = *new std::vector<uint32_t>;
uint64_t lastSerial = 0;

}  // namespace

std::vector<Object::Slot>& Object::slots_ = *new std::vector<Slot>;

Object::Object() : serial_(++lastSerial) {
  if (freeSlots.empty()) {
    freeSlots.push_back(static_cast<uint32_t>(slots_.size()));
    slots_.push_back({nullptr, 1});
  }
  id_ = {freeSlots.back(), slots_[freeSlots.back()].generation};
  freeSlots.pop_back();
  slots_[id_.slot].object = this;
}

Object::~Object() { Retire(); }

void Object::Retire() {
  if (IsDestroyed()) return;
  slots_[id_.slot] = {nullptr, id_.generation + 1};
  // A slot whose generations have run out is not used again.
  if (slots_[id_.slot].generation != 0) freeSlots.push_back(id_.slot);
}

std::string ClassName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> full(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  const std::string name = full ? full.get() : type.name();
  const size_t scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

MissingObject::MissingObject(const std::type_info& type, bool wasDestroyed)
    : std::runtime_error("the " + ClassName(type) + (wasDestroyed ? " has been destroyed" : " is missing")) {}

}  // namespace platform
