/*
 * Delivers notes to subscribers by name and looks up shared models by name. RegisterResponder
 * records the responder, asks it for its names and passes each to RegisterObserver;
 * SendNotification wraps its arguments in a note and hands it to NotifyObserver. The hub holds
 * weak references to a responder's self_, so one that has gone is skipped on delivery and swept
 * out by a later registration.
 */
#include "foundation/hub/facade.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/object.h"

namespace Game::FrameWork::Core {
namespace {

/// Null once the responder is gone. A destroyed component is gone, though its memory lasts the frame.
INoticeResponder* Living(const std::weak_ptr<INoticeResponder*>& reference) {
  const auto responder = reference.lock();
  if (!responder) return nullptr;
  // Casts across from the interface to the engine's base class. A responder that is no platform
  // object gives null here and counts as living for as long as its reference does.
  const auto* object = dynamic_cast<const platform::Object*>(*responder);
  return object && object->IsDestroyed() ? nullptr : *responder;
}

}  // namespace

void Facade::RegisterResponder(INoticeResponder& responder) {
  // The set orders references by owner, so expired ones keep their place until they are swept out
  // here.
  std::erase_if(responders_, [](const Responder& known) { return known.expired(); });
  // The insertion comes before the list is checked, so a responder refused below for its list
  // stays in the set until RemoveResponder.
  if (!responders_.insert(responder.self_).second) throw std::logic_error("消息响应者已经被注册");

  const NoticeList names = responder.NotificationList();
  if (!names) throw std::logic_error(platform::ClassName(typeid(responder)) + ":没有初始化侦听列表");
  for (const std::string& name : *names) RegisterObserver(name, responder);
}

void Facade::RemoveResponder(INoticeResponder& responder) {
  if (const NoticeList names = responder.NotificationList()) {
    for (const std::string& name : *names) RemoveObserver(name, responder);
  }
  responders_.erase(responder.self_);
}

void Facade::RegisterObserver(const std::string& notificationType, INoticeResponder& responder) {
  std::vector<Responder>& list = subscribers_[notificationType];
  std::erase_if(list, [](const Responder& known) { return known.expired(); });
  // An expired reference locks to null, which cannot equal the self_ of a live responder.
  if (std::ranges::any_of(list, [&](const Responder& known) { return known.lock() == responder.self_; })) {
    throw std::logic_error("通知侦听者:" + platform::ClassName(typeid(responder)) + " 在通知（" +
                           notificationType + "）上被重复注册");
  }
  list.push_back(responder.self_);
}

void Facade::RemoveObserver(const std::string& notificationType, INoticeResponder& responder) {
  const auto list = subscribers_.find(notificationType);
  if (list == subscribers_.end()) return;
  std::erase_if(list->second, [&](const Responder& known) { return known.lock() == responder.self_; });
  // Drops the name with its last subscriber. This destroys the vector, one reason why
  // NotifyObserver walks a copy.
  if (list->second.empty()) subscribers_.erase(list);
}

void Facade::SendNotification(std::string type, std::any body) {
  // The note is local to this call, so a handler that needs its content later must copy it.
  Notification notification(std::move(type), std::move(body));
  NotifyObserver(notification);
}

void Facade::NotifyObserver(Notification& notification) {
  const auto list = subscribers_.find(notification.Type());
  if (list == subscribers_.end()) return;
  // A handler may change the list, or drop this hub altogether.
  const std::vector<Responder> copy = list->second;
  // Each reference is tested just before its call, since an earlier handler may have destroyed a
  // later responder.
  for (const Responder& reference : copy) {
    if (INoticeResponder* responder = Living(reference)) responder->NotifyHandler(notification);
  }
}

void Facade::RegisterModel(const std::string& modelName, std::shared_ptr<Model> model) {
  // A taken name keeps its first model, as emplace does not overwrite.
  if (!models_.emplace(modelName, std::move(model)).second) {
    throw std::logic_error("model:" + modelName + " has been registed!!");
  }
}

std::shared_ptr<Model> Facade::RetrieveModel(const std::string& modelName) const {
  const auto found = models_.find(modelName);
  if (found == models_.end()) throw std::logic_error("你查找的model：" + modelName + "不存在");
  return found->second;
}

}  // namespace Game::FrameWork::Core
