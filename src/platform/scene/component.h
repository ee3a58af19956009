#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/handle.h"
#include "platform/scene/message.h"
#include "platform/scene/routine.h"

namespace platform {

class Fields;
class Node;
struct ComponentType;

/// Names a routine or a timed call of a component; 0 names none.
using TaskId = uint64_t;

/// One behaviour of a node. Derive from it, keep the class default-constructible, and override the
/// steps it needs; only those cost frame time. An exception ends the step that raised it and is
/// reported, and the frame goes on. The components of a template take no steps.
class Component : public Object {
 public:
  /// Not available in the constructor.
  Node& GetNode() const { return *node_; }
  /// The node's name.
  const std::string& Name() const override;
  const ComponentType& Type() const { return *type_; }

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Between OnEnabled and OnDisabled: enabled, on a node that is active in the hierarchy.
  bool IsLive() const { return live_; }
  bool HasStarted() const { return started_; }

  /// At the end of the frame in which `delay` scaled seconds have passed.
  void Destroy(float delay = 0);
  void DestroyNow() override;
  std::shared_ptr<const void> Keeper() const override;

  /// Runs the routine up to its first wait. It is dropped when the component is destroyed or its node
  /// deactivated, but not when the component is disabled. On an inactive node: an error line and 0.
  TaskId StartRoutine(Routine routine);
  void StopAllRoutines();

  /// Timed calls, in scaled seconds. They go on while the component is disabled or inactive and are
  /// dropped with it, so they may capture `this`. A repeated call runs at most once a frame.
  TaskId CallAfter(float delay, Action call);
  TaskId CallRepeatedly(float delay, float interval, Action call);
  void CancelAllCalls();

  /// Ends one routine or timed call.
  void StopTask(TaskId task);
  bool IsTaskRunning(TaskId task) const;

  /// Lists the authored fields, for loading, cloning and animation alike. Call the base class first.
  virtual void DeclareFields(Fields&) {}
  /// An animation wrote to a declared field.
  virtual void OnFieldsChanged() {}
  /// Answers whether the component has a method of the message's name.
  virtual bool OnMessage(const Message&) { return false; }

  /// Once, when the node is first active; also on a disabled component. In a clone or a loaded scene
  /// every component already exists and has its fields.
  virtual void OnCreated() {}
  virtual void OnEnabled() {}
  /// Once, before the component's first fixed, frame or late step.
  virtual void OnStarted() {}
  virtual void OnFixedStep() {}
  virtual void OnFrameStep() {}
  virtual void OnLateStep() {}
  virtual void OnDisabled() {}
  /// Only after OnCreated. Handles to the component and its node still hold.
  virtual void OnDestroyed() {}
  /// The node, or one above it, got another parent. Live components only.
  virtual void OnParentChanged() {}

 private:
  friend class Node;
  friend class StepLists;
  friend class Scheduler;
  friend class TreeBuilder;

  /// Takes the created, enabled or disabled step that the present flags call for.
  void CatchUp();
  void TakeLastSteps();
  void Dismantle();

  Node* node_ = nullptr;
  const ComponentType* type_ = nullptr;
  /// The templates that this component's fields point into.
  std::vector<std::shared_ptr<const void>> keepers_;
  std::array<int32_t, 3> stepSlots_{-1, -1, -1};
  bool enabled_ = true;
  bool created_ = false;
  bool live_ = false;
  bool started_ = false;
  bool dying_ = false;
  bool hasHadTasks_ = false;
};

}  // namespace platform
