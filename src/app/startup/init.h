#pragma once

#include "foundation/engine_types.h"

/// The composition root. The first scene puts it on one node with an AssetsManager and a PageManager. It
/// fills the service registry, adds the GameManager that starts the game, and from then on only asks the
/// scripts for the heartbeat.
class Init : public Component {
 public:
  /// Seconds of logged-in real time between two heartbeats.
  static constexpr float HEARTBEATCDTIME = 20;

  void OnCreated() override;
  void OnStarted() override { InitManagers(); }
  void OnLateStep() override { DoCheckHeartBeat(); }

 private:
  void InitManagers();
  void DoCheckHeartBeat();

  float total_time = 0;
};
