#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/engine_types.h"

/// Delayed calls that follow the frame time, or a time that an owner passes in.
///
/// A tick tests each call before it adds its time, so with ticks of length t a call of delay d runs on
/// tick floor(d / t) + 2. Calls that fall due together run from the last added to the first. A call may
/// add and remove calls; its exception is reported and the tick goes on.
class DelayToInvoke : public Component {
 public:
  /// The node's service, added when it has none. With `manageUpdate` only OnUpdate advances it.
  static DelayToInvoke& Get(Node& go, bool manageUpdate);

  /// Answers the call's index, which counts from 1.
  int32_t DelayToInvokeNoGcDo(Action action, float delaySeconds, std::string pageName = {});
  void RemoveDEvent(int32_t index);
  /// Calls without a page name are never removed this way.
  void RemoveDEventByName(std::string_view pageName);

  /// While stopped, no time passes and nothing runs.
  void Stop() { stopped_ = true; }
  void Resume() { stopped_ = false; }
  /// The owner's tick.
  void OnUpdate(float deltaTime);

  /// These two follow game time alone: they can be neither stopped nor removed.
  void DelayToInvokeDo(Action action, float delaySeconds);
  void DelayFrameToInvokeDo(Action action);

  void OnFrameStep() override;
  void OnDestroyed() override { events_.clear(); }

 private:
  struct DEvent {
    Action end_func;
    float delay_time;
    int32_t index;
    std::string page_name;
    float start_time = 0;  ///< Seconds since the call was added.

    bool IsTimeOver() const { return delay_time < start_time; }
  };

  void Advance(float deltaTime);

  std::vector<DEvent> events_;  ///< By rising index.
  int32_t lastIndex_ = 0;
  bool stopped_ = false;
  bool manageUpdate_ = false;
};
