/*
 * Turns start-up's notes into what the update screen shows, and the player's buttons into notes
 * back. InitView must find the widgets before the view registers for notes, since the handlers use
 * the handles unchecked. Extraction and download share one set of counters, which Reset clears at
 * the start of either. Extraction notes are applied at once, while download notes wait in `events`
 * until OnFrameStep. An update starts through BeginUpdate, either directly from OfferUpdate or
 * after the confirm button.
 */
#include "app/startup/app_view.h"

#include <fmt/core.h>

#include <cmath>
#include <utility>

#include "foundation/hub/app_facade.h"
#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/device/device.h"
#include "platform/text/strings.h"
#include "platform/widgets/controls/slider.h"
#include "platform/widgets/label.h"
#include "resources/versions/version_file_manager.h"
#include "ui/widgets/auto_find_widget.h"
#include "ui/widgets/process_label_move.h"

using platform::Label;

namespace {

constexpr std::pair<std::string_view, const char*> kCheckingTexts[] = {
    {CheckStep::kStart, "检测资源中"},
    {CheckStep::kAskServer, "检测更新中"},
    {CheckStep::kLoadConfiguration, "初始化配置中"},
    {CheckStep::kLoadScripts, "初始化资源中"},
};

template <class T>
Handle<T> PartWith(Node& view, std::string_view name) {
  // A node without the widget gives an empty handle, which becomes an exception here, so that
  // OnCreated can fail with the names of the node and the widget.
  if (const Handle<T> widget = AppView::Part(view, name).Get<T>()) return widget;
  throw std::runtime_error(fmt::format("the node \"{}\" has no {}", name, platform::ClassName(typeid(T))));
}

}  // namespace

Node& AppView::Part(Node& view, std::string_view name) {
  // Inactive nodes have to be searched too, because a panel may be switched off when the view is
  // created.
  for (const Handle<Node>& node : view.Tree(platform::Inactive::Include)) {
    if (node->Name() == name) return *node;
  }
  throw std::runtime_error(fmt::format("{} has no node \"{}\"", view.Name(), name));
}

void AppView::OnCreated() {
  try {
    InitView();
  } catch (const std::exception& error) {
    // Without the screen nobody would answer for a download, and start-up would wait for ever.
    return platform::Application::Fail(fmt::format("The update screen cannot be shown: {}", error.what()));
  }
  Common::facade->RegisterResponder(*this);
}

void AppView::OnDestroyed() { Common::facade->RemoveResponder(*this); }

void AppView::InitView() {
  Node& view = GetNode();
  checkRes_obj = Part(view, "checkRes");
  checkRes_lbl = PartWith<Label>(view, "checkRes_lbl");
  shifangFile_obj = Part(view, "shifangFile");
  slider = PartWith<platform::Slider>(view, "slider");
  bar_percent_lbl = PartWith<Label>(view, "bar_percent_lbl");
  tishi_lbl = PartWith<Label>(view, "tishi_lbl");
  kb_lbl = PartWith<Label>(view, "kb_lbl");
  filename_lbl = PartWith<Label>(view, "filename_lbl");
  download_obj = Part(view, "download");
  update_lbl = PartWith<Label>(view, "update_lbl");
  // The callback keeps a handle and tests it, so a click that comes after the view is gone does
  // nothing.
  AutoFindWidget::Get(view).setCallBack([self = Handle(this)](Handle<Node> button) {
    if (self) self->ButtonOnClick(*button);
  });
  for (const auto& node : {download_obj, shifangFile_obj, checkRes_obj}) node->SetActive(false);
  filename_lbl->GetNode().SetActive(false);
}

NoticeList AppView::NotificationList() const {
  using namespace NotiConst;
  return Notices({UPDATE_MESSAGE, UPDATE_EXTRACT, UPDATE_DOWNLOAD, UPDATE_START, UPDATE_DOWNLOADOK_ONEFILE,
                  UPDATE_PROGRESS, CHECK_RES, EXTRACT_START, EXTRACT_DOING, EXTRACT_END});
}

void AppView::NotifyHandler(Notification& note) {
  const std::string& name = note.Type();
  // Each of these is null when the body has another type. The branches below test the one they
  // need, so a note with the wrong body is ignored.
  const auto* plan = note.BodyAs<TransferPlan>();
  const auto* entry = note.BodyAs<VerInfo>();
  if (name == NotiConst::CHECK_RES) {
    ShowCheckStep(note.BodyText().value_or(""));
  } else if (name == NotiConst::EXTRACT_START && plan) {
    Reset(*plan);
    tishi_lbl->SetText("首次加载耗时较长，请耐心等待，加载不消耗流量哦!");
    shifangFile_obj->SetActive(true);
  } else if (name == NotiConst::EXTRACT_DOING && entry) {
    ++Have_Ext_FileCount;
    filename_lbl->SetText(entry->path);
    ShowProgress(Have_Ext_FileSize += entry->size);
  } else if (name == NotiConst::EXTRACT_END) {
    shifangFile_obj->SetActive(false);
  } else if (name == NotiConst::UPDATE_START && plan) {
    OfferUpdate(*plan);
  } else if (name == NotiConst::UPDATE_MESSAGE && entry) {
    filename_lbl->SetText(entry->path);
  } else if (name == NotiConst::UPDATE_DOWNLOADOK_ONEFILE || name == NotiConst::UPDATE_PROGRESS) {
    events.push_back(note);
  }
}

void AppView::OnFrameStep() {
  // The queue is emptied before the notes are applied. A note that arrives during the loop then
  // waits for the next frame and cannot disturb the iteration.
  for (const Notification& note : std::exchange(events, {})) ApplyDownloadNote(note);
}

void AppView::ButtonOnClick(const Node& button) {
  if (button.Name() == kConfirmButton) BeginUpdate();
  if (button.Name() != kCancelButton) return;
  download_obj->SetActive(false);
  Common::facade->SendNotification(NotiConst::UPDATE_DOWNLOAD_CANCEL);
}

void AppView::BeginUpdate() {
  shifangFile_obj->SetActive(true);
  // The dialog is hidden even when it was not shown, since this is also reached without a
  // question.
  download_obj->SetActive(false);
  Common::facade->SendNotification(NotiConst::UPDATE_DOWNLOAD_FLAG);
  ShowDownloaded("0");
}

void AppView::ShowCheckStep(std::string_view step) {
  if (step == CheckStep::kDone) return checkRes_obj->SetActive(false);
  for (const auto& [name, text] : kCheckingTexts) {
    if (name != step) continue;
    checkRes_lbl->SetText(std::string(text) + ".");
    // The moving dots are optional. They get the bare text, while the label itself starts with one
    // dot. A step that is not in the table changes nothing.
    if (const auto dots = checkRes_lbl->GetNode().Get<ProcessLabelMove>()) dots->Content = text;
    checkRes_obj->SetActive(true);
  }
}

void AppView::Reset(const TransferPlan& plan) {
  Have_Ext_FileCount = 0;
  Have_Ext_FileSize = 0;
  Ext_FileCount = plan.fileCount;
  Total_Ext_FileSize = plan.totalBytes;
  filename_lbl->SetText("");
  bar_percent_lbl->SetText("0%");
  slider->SetValue(0);
}

void AppView::OfferUpdate(const TransferPlan& plan) {
  Reset(plan);
  checkRes_obj->SetActive(false);
  // A full package starts without a question, whatever its size. Otherwise the limit itself still
  // passes: 5242880 bytes start at once, and 5242881 bytes ask first. Reset must come before this,
  // as it sets the total.
  if (plan.isFullPackage || !NeedUpdateDialog(Total_Ext_FileSize)) return BeginUpdate();
  const std::string question = fmt::format("检测到更新资源，本次更新文件的大小为{0}，确认要更新吗？",
                                           VersionFileManager::ParseSize(Total_Ext_FileSize));
  if (platform::Device::Profile().unattended) {
    // Start-up would wait for ever for a button that nobody presses.
    platform::Log::Notice("Nobody holds the device, so start-up confirms for the player: " + question);
    return BeginUpdate();
  }
  download_obj->SetActive(true);
  tishi_lbl->SetText("");
  update_lbl->SetText(question);
}

void AppView::ApplyDownloadNote(const Notification& note) {
  int64_t shown = Have_Ext_FileSize;
  if (const auto* entry = note.BodyAs<VerInfo>()) {
    // A finished file adds its whole size for good, and the last announced file hides the progress
    // panel.
    shown = Have_Ext_FileSize += entry->size;
    if (++Have_Ext_FileCount == Ext_FileCount) shifangFile_obj->SetActive(false);
  } else {
    const std::string text = note.BodyText().value_or("");
    const std::vector<std::string_view> fields = platform::Split(text, '|');
    kb_lbl->SetText(std::string(fields.front()));
    // The last field counts bytes on top of the finished files, and is not stored, because the
    // file's full size is added when it is done. With 3000 bytes finished, "a|500" shows "a" and
    // 3500 bytes. A field that is no number counts as 0.
    shown = platform::WrapAdd(shown, platform::ParseNumber<int64_t>(fields.back()).value_or(0));
  }
  ShowProgress(shown);
  ShowDownloaded(VersionFileManager::ParseSize(shown));
}

void AppView::ShowProgress(int64_t doneBytes) {
  // A total of zero counts as complete, which avoids a division by zero and shows 100.0%.
  const double share = Total_Ext_FileSize > 0 ? static_cast<double>(doneBytes) / Total_Ext_FileSize : 1;
  slider->SetValue(static_cast<float>(share));
  // The format alone would round 6.25 down.
  bar_percent_lbl->SetText(fmt::format("{:.1f}%", std::round(share * 1000) / 10));
}

void AppView::ShowDownloaded(const std::string& doneText) {
  tishi_lbl->SetText(
      fmt::format("当前下载：{0}/{1}", doneText, VersionFileManager::ParseSize(Total_Ext_FileSize)));
}
