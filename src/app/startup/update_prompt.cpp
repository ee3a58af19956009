#include "app/startup/update_prompt.h"

#include "app/startup/app_view.h"
#include "app/startup/startup_notes.h"
#include "foundation/hub/app_facade.h"
#include "platform/core/application.h"
#include "platform/device/device.h"
#include "platform/widgets/label.h"
#include "ui/widgets/auto_find_widget.h"

using platform::Label;

void UpdatePrompt::ShowOn(Node& startUpView) const {
  if (platform::Device::Profile().unattended) {
    // Start-up goes no further than a prompt, and nobody would ever answer this one.
    return platform::Application::Fail("A new package is needed, and nobody holds the device: " + question);
  }
  Common::facade->SendNotification(NotiConst::CHECK_RES, std::string(CheckStep::kDone));
  const Handle<Node> original = startUpView.Get<AppView>()->Dialog();
  Node& dialog = original->Clone(original->Parent());
  dialog.SetActive(true);
  AutoFindWidget::Get(dialog).setCallBack(
      [prompt = Handle<Node>(dialog), confirm = confirm](Handle<Node> button) {
        if (button->Name() == AppView::kCancelButton) platform::Application::Quit();
        if (button->Name() == AppView::kConfirmButton) confirm(*prompt);
      });

  const auto write = [&dialog](const char* label, const std::string& text) {
    AppView::Part(dialog, label).Get<Label>()->SetText(text);
  };
  write("@_lbl_title", "版本更新");
  write("update_lbl", question);
  write("sure_name_lbl", confirmCaption);
  if (hint) write("downloadtishi_lbl", *hint);

  Node& cancel = AppView::Part(dialog, AppView::kCancelButton);
  cancel.SetActive(true);
  cancel.SetLocalPosition({-100, -148, 0});
  cancel.GetInChildren<Label>(platform::Inactive::Include)->SetText("退出游戏");
  AppView::Part(dialog, AppView::kConfirmButton).SetLocalPosition({100, -148, 0});
}
