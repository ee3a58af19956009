#include "bridge/plugins/quit_behaviour.h"

#include "bridge/util/script_calls.h"
#include "foundation/common.h"
#include "foundation/hub/app_facade.h"
#include "foundation/hub/note_names.h"
#include "platform/core/application.h"
#include "platform/device/input.h"

NoticeList QuitBehaviour::NotificationList() const {
  return Notices({SceneNote::P_QUIT_GAME, SceneNote::P_CANCLE_QUIT_GAME});
}

void QuitBehaviour::NotifyHandler(Notification& note) {
  if (note.Type() == SceneNote::P_QUIT_GAME) {
    platform::Application::Quit();
  } else if (note.Type() == SceneNote::P_CANCLE_QUIT_GAME) {
    isClickedQuit_ = false;
    SetEnabled(true);
  }
}

void QuitBehaviour::OnStarted() {
  if (Common::facade) Common::facade->RegisterResponder(*this);
}

void QuitBehaviour::OnFrameStep() {
  if (!platform::Input::WasPressed(platform::Key::Escape)) return;
  SetEnabled(false);
  if (!std::exchange(isClickedQuit_, true)) Corvane::Util::CallMethod("GameManager", "QuitGame");
}

void QuitBehaviour::OnDestroyed() {
  if (Common::facade) Common::facade->RemoveResponder(*this);
}
