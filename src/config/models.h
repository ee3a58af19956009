#pragma once

#include <memory>

#include "foundation/hub/facade.h"

/// The global record. It has no fields yet, so an update only replaces it.
struct GlobalVo {
  static std::shared_ptr<GlobalVo> ParseFromXml(const std::any&) { return std::make_shared<GlobalVo>(); }
};

/// Keeps the record that the scripts send with "mv_update_global_succ".
class GlobalModel : public Model, public INoticeResponder {
 public:
  static constexpr char NAME[] = "GlobalModel";

  std::shared_ptr<GlobalVo> mGlobalVo;  ///< Null until the first update.

  NoticeList NotificationList() const override;
  void NotifyHandler(Notification& note) override;
};

/// The battle's place among the models. It holds nothing and answers no note.
class BattleModel : public Model, public INoticeResponder {
 public:
  static constexpr char NAME[] = "BattleModel";

  NoticeList NotificationList() const override { return Notices({}); }
  void NotifyHandler(Notification&) override {}
};

/// Gives the hub a new StaticDataModel, GlobalModel and BattleModel, each as a responder and as a model
/// under its NAME. Throws when the hub has them already.
void RegisterModels(Facade& hub);
