#pragma once

#include "foundation/engine_types.h"
#include "foundation/hub/notice_responder.h"

/// Turns the back key into one call of the scripts' "GameManager.QuitGame". They answer with the note
/// "p_quit_game", which quits, or with "p_cancle_quit_game", which arms the key again.
class QuitBehaviour : public Component, public INoticeResponder {
 public:
  NoticeList NotificationList() const override;
  void NotifyHandler(Notification& note) override;

  void OnStarted() override;
  void OnFrameStep() override;
  void OnDestroyed() override;

 private:
  bool isClickedQuit_ = false;
};
