#pragma once

#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/hub/notice_responder.h"

namespace Game::FrameWork::Core {

/// The base of the shared data models, which components fetch from the hub by name.
class Model {
 public:
  static constexpr char NAME[] = "Model";

  virtual ~Model() = default;
};

/// The notification hub and the registry of models. Main thread only. Misuse throws std::logic_error
/// and rolls nothing back.
class Facade {
 public:
  /// Subscribes the responder to each name of its list. Throws when it is registered already, has no
  /// list, or lists a name twice.
  void RegisterResponder(INoticeResponder& responder);
  /// Nothing for a responder that is not registered.
  void RemoveResponder(INoticeResponder& responder);
  /// The same for one name.
  void RegisterObserver(const std::string& notificationType, INoticeResponder& responder);
  void RemoveObserver(const std::string& notificationType, INoticeResponder& responder);

  /// Calls, before it returns and in the order they subscribed, those who were subscribed to the name
  /// when it was called. A handler's exception ends the delivery and reaches the sender.
  void SendNotification(std::string type, std::any body = {});
  void NotifyObserver(Notification& notification);

  /// Throws when the name is taken.
  void RegisterModel(const std::string& modelName, std::shared_ptr<Model> model);
  /// Throws when there is none.
  std::shared_ptr<Model> RetrieveModel(const std::string& modelName) const;
  /// The model under T::NAME; null when it is of another class.
  template <class T>
  std::shared_ptr<T> RetrieveModel() const {
    return std::dynamic_pointer_cast<T>(RetrieveModel(T::NAME));
  }

 private:
  using Responder = std::weak_ptr<INoticeResponder*>;

  std::set<Responder, std::owner_less<>> responders_;
  std::unordered_map<std::string, std::vector<Responder>> subscribers_;
  std::unordered_map<std::string, std::shared_ptr<Model>> models_;
};

}  // namespace Game::FrameWork::Core

using Game::FrameWork::Core::Facade;
using Game::FrameWork::Core::Model;
