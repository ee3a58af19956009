#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/hub/notification.h"

namespace Game::FrameWork::Core {
class Facade;
}

namespace Game::FrameWork::Interfaces {

/// The names of the notes that a responder wants. It may be empty; none at all is refused.
using NoticeList = std::optional<std::vector<std::string>>;

/// Something that receives notes. The hub does not own it, and never calls it once it is destroyed.
class INoticeResponder {
 public:
  INoticeResponder() = default;
  INoticeResponder(const INoticeResponder&) = delete;
  INoticeResponder& operator=(const INoticeResponder&) = delete;
  virtual ~INoticeResponder() = default;

  /// The same list for the responder's whole life: `return Notices({GameNote::PRE_LOAD_OK});`
  virtual NoticeList NotificationList() const = 0;
  /// Later responders see a change made to the note.
  virtual void NotifyHandler(Core::Notification& note) = 0;

 protected:
  static NoticeList Notices(std::initializer_list<const char*> names) {
    return std::vector<std::string>(names.begin(), names.end());
  }

 private:
  friend class Core::Facade;

  /// The hub refers to this weakly, so it sees the responder go.
  std::shared_ptr<INoticeResponder*> self_ = std::make_shared<INoticeResponder*>(this);
};

}  // namespace Game::FrameWork::Interfaces

using Game::FrameWork::Interfaces::INoticeResponder;
using Game::FrameWork::Interfaces::NoticeList;
