/*
 * Hands socket events from the hub to the scripts' handler.
 */
#include "bridge/net/socket_command.h"

#include "bridge/net/byte_buffer.h"
#include "bridge/net/protocal.h"
#include "bridge/script/lua_manager.h"
#include "foundation/hub/note_names.h"

NoticeList SocketCommand::NotificationList() const { return Notices({NotiConst::DISPATCH_MESSAGE}); }

void SocketCommand::NotifyHandler(Notification& note) {
  const auto* event = note.BodyAs<SocketEvent>();
  // A note without a socket event, or one that comes while there is no Lua state, is dropped, not
  // kept.
  if (!event || !Common::luaManager || !Common::luaManager->Lua()) return;
  Common::luaManager->Lua()->GetFunction("Network.OnSocket").CallLittleGC(event->code, event->buffer);
}
