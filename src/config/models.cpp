/*
 * Creates one object per model type and registers it with the hub, first as a responder and then
 * as a model; from then on, each MV_UPDATE_GLOBAL_SUCC note makes GlobalModel replace its record.
 */
#include "config/models.h"

#include "config/static_data_model.h"
#include "foundation/hub/note_names.h"

namespace {

template <class T>
void Register(Facade& hub) {
  const auto model = std::make_shared<T>();
  hub.RegisterResponder(*model);
  hub.RegisterModel(T::NAME, model);
}

}  // namespace

NoticeList GlobalModel::NotificationList() const { return Notices({GlobalNote::MV_UPDATE_GLOBAL_SUCC}); }

void GlobalModel::NotifyHandler(Notification& note) {
  if (note.Type() == GlobalNote::MV_UPDATE_GLOBAL_SUCC) mGlobalVo = GlobalVo::ParseFromXml(note.Body());
}

void RegisterModels(Facade& hub) {
  Register<StaticDataModel>(hub);
  Register<GlobalModel>(hub);
  Register<BattleModel>(hub);
}
