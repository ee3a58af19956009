/*
 * Battle notes pass from the facade through NotifyHandler into a first-in, first-out queue, and
 * TakeNote moves them out one per call.
 */
#include "battle/flow/parse_data_info.h"

#include <algorithm>

#include "foundation/common.h"
#include "foundation/hub/app_facade.h"
#include "foundation/hub/note_names.h"

std::optional<Notification> ParseDataInfo::TakeNote() {
  ParseDataInfo* queue = Instance().Get();
  if (!queue || queue->battleNofiys.empty()) return std::nullopt;
  // Moved out before the pop, which destroys the front element.
  Notification note = std::move(queue->battleNofiys.front());
  queue->battleNofiys.pop();
  return note;
}

void ParseDataInfo::OnStarted() { StartRoutine(Register()); }

Routine ParseDataInfo::Register() {
  co_await platform::EndOfFrame{};
  if (Common::facade) Common::facade->RegisterResponder(*this);
}

void ParseDataInfo::OnDestroyed() {
  if (Common::facade) Common::facade->RemoveResponder(*this);
  ClearNotiQueue();
}

NoticeList ParseDataInfo::NotificationList() const {
  return Notices(
      {BattleNote::P_FIGHT_INIT, BattleNote::P_FIGHT_START_FSM, CountryNote::COUNTRY_P_FIGHT_INIT});
}

void ParseDataInfo::NotifyHandler(Notification& note) {
  // The subscription list doubles as the filter, so a new type needs adding there alone.
  if (std::ranges::count(*NotificationList(), note.Type()) > 0) AddBattleEnqueue(note);
}
