#pragma once

#include <string_view>
#include <vector>

#include "app/startup/startup_notes.h"
#include "foundation/base.h"
#include "foundation/hub/notice_responder.h"

namespace platform {
class Label;
class Slider;
}  // namespace platform

/// The update screen. It shows start-up's notes as a checking line and a progress panel, asks before a
/// large download, and answers with "UPDATE_DOWNLOAD_FLAG" or "UPDATE_DOWNLOAD_CANCEL". A view that lacks one
/// of its widgets stops start-up.
class AppView : public Base, public INoticeResponder {
 public:
  /// The largest download that starts without a question.
  static constexpr int64_t UpdateDialogSize = 5242880;
  static constexpr char kConfirmButton[] = "Button_sure";
  static constexpr char kCancelButton[] = "Button_cancle";

  /// The first node of that name in the view. Throws, with the name, when there is none.
  static Node& Part(Node& view, std::string_view name);

  static bool NeedUpdateDialog(int64_t resSize) { return resSize > UpdateDialogSize; }
  Handle<Node> Dialog() const { return download_obj; }

  NoticeList NotificationList() const override;
  void NotifyHandler(Notification& note) override;

  void OnCreated() override;
  void OnFrameStep() override;
  void OnDestroyed() override;

 private:
  void InitView();
  void ButtonOnClick(const Node& button);
  void BeginUpdate();

  void ShowCheckStep(std::string_view step);
  void Reset(const TransferPlan& plan);
  void OfferUpdate(const TransferPlan& plan);
  void ApplyDownloadNote(const Notification& note);
  void ShowProgress(int64_t doneBytes);
  void ShowDownloaded(const std::string& doneText);

  Handle<Node> checkRes_obj, shifangFile_obj, download_obj;
  Handle<platform::Label> checkRes_lbl, bar_percent_lbl, tishi_lbl, kb_lbl, filename_lbl, update_lbl;
  Handle<platform::Slider> slider;

  /// Announced and done, in the present extraction or download.
  int32_t Ext_FileCount = 0, Have_Ext_FileCount = 0;
  int64_t Total_Ext_FileSize = 0, Have_Ext_FileSize = 0;
  /// Download notes, which are applied once a frame.
  std::vector<Notification> events;
};
