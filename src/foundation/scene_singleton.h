#pragma once

#include "foundation/engine_types.h"

/// The base of a component that is placed in a scene and may exist only once. The first one created
/// is the instance; while it lives, a later one switches itself off and destroys its own node.
template <class T>
class SceneSingleton : public Component {
 public:
  /// Tests false while there is none. It never makes one.
  static Handle<T> Instance() { return instance_; }

  void OnCreated() override {
    if (!instance_) {
      instance_ = static_cast<T*>(this);
      return;
    }
    SetEnabled(false);
    GetNode().Destroy();
  }

 protected:
  /// False for a surplus component, whose OnDestroyed must leave the shared state alone.
  bool IsInstance() const { return instance_.Id() == Id(); }

 private:
  static inline Handle<T> instance_;
};
