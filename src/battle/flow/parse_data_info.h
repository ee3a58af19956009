#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <queue>

#include "foundation/hub/notice_responder.h"
#include "foundation/scene_singleton.h"

/// Holds the notes that start a battle until a scene's manager takes them, one after each frame. So a
/// battle never starts inside the script call that asked for it. Place it in a scene that stays loaded.
class ParseDataInfo final : public SceneSingleton<ParseDataInfo>, public INoticeResponder {
 public:
  /// The oldest waiting note; none when there is none, or no queue.
  static std::optional<Notification> TakeNote();

  void AddBattleEnqueue(Notification note) { battleNofiys.push(std::move(note)); }
  void ClearNotiQueue() { battleNofiys = {}; }
  /// The scene flows hand no data, and none is read.
  void SetSceneTransferInfo(int32_t sceneId, const std::any& /*data*/ = {}) { SceneId = sceneId; }

  /// It listens from the end of the frame in which it starts.
  void OnStarted() override;
  void OnDestroyed() override;
  NoticeList NotificationList() const override;
  void NotifyHandler(Notification& note) override;

  std::queue<Notification> battleNofiys;
  int32_t SceneId = 0;  ///< Of the battle scene being entered.

 private:
  Routine Register();
};
