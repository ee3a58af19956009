#pragma once

#include "foundation/hub/notice_responder.h"

/// Turns each "DispatchMessage" note into the script call Network.OnSocket(code, buffer).
class SocketCommand : public INoticeResponder {
 public:
  NoticeList NotificationList() const override;
  void NotifyHandler(Notification& note) override;
};
