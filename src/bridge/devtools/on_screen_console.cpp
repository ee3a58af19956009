#include "bridge/devtools/on_screen_console.h"

#include <limits>

#include "platform/core/clock.h"
#include "platform/core/per_run.h"
#include "platform/device/input.h"
#include "platform/device/screen.h"
#include "platform/render/overlay.h"
#include "resources/settings/app_const.h"

namespace {

namespace Input = platform::Input;
namespace Overlay = platform::Overlay;
namespace Screen = platform::Screen;
using platform::LogKind;
using platform::MouseButton;

constexpr double kGestureCoolDown = 2;
constexpr float kButtonWidth = 150, kBarHeight = 60, kPadding = 8;
constexpr Color kPaper{0.96f, 0.96f, 0.94f, 0.88f};
constexpr Overlay::TextStyle kEntryStyle{25, {0, 0, 0}};

Handle<OnScreenConsole> instance;
const platform::ResetEachRun reset(instance);

std::vector<std::string> LogTypeNames() {
  std::vector<std::string> names;
  for (const platform::EnumEntry& kind : platform::EnumEntries<LogKind>()) names.emplace_back(kind.name);
  return names;
}

bool SideButton(int belowMiddle, std::string text) {
  const auto top = static_cast<float>(Screen::Height() / 2 + belowMiddle);
  return Overlay::Button({Screen::Width() - kButtonWidth, top, kButtonWidth, kBarHeight}, std::move(text));
}

}  // namespace

Handle<OnScreenConsole> OnScreenConsole::Instance() { return instance; }

const std::deque<std::string>& OnScreenConsole::Entries(LogKind kind) const {
  return logList_.at(static_cast<size_t>(kind));
}

void OnScreenConsole::OnStarted() {
  instance = this;
  platform::Log::SetReceiver([console = instance](const platform::LogMessage& message) {
    if (console) console->Receive(message);
  });
}

void OnScreenConsole::OnFrameStep() {
  const bool gesture =
      Input::Touches().size() > 2 || (Input::IsHeld(MouseButton::Left) && Input::IsHeld(MouseButton::Right));
  // Real time, so that the console can be opened while the game stands still.
  const double now = platform::Clock::RealTime();
  if (gesture && now - CoolDown_ > kGestureCoolDown) {
    Visible = !Visible;
    CoolDown_ = now;
  }
}

void OnScreenConsole::OnLateStep() {
  ShowButtons();
  if (!Visible) return;
  try {
    ShowWindow();
  } catch (const std::exception& error) {
    platform::Log::Write({LogKind::Exception, error.what(), Name()});
  }
}

void OnScreenConsole::Receive(const platform::LogMessage& message) {
  const auto kind = static_cast<size_t>(message.kind);
  std::deque<std::string>& list = logList_.at(kind);
  while (list.size() >= MAX_LOG) list.pop_front();
  list.push_back(message.text);
  const bool keepsTrace = message.kind != LogKind::Assert && message.kind != LogKind::Log;
  if (keepsTrace && !message.trace.empty()) list.push_back(message.trace);
  scrollPos_[kind] = std::numeric_limits<float>::max();
}

void OnScreenConsole::ShowButtons() {
  if (SideButton(0, Visible ? "hide" : "show")) Visible = !Visible;
  if (!Visible) return;
  if (SideButton(100, "clear")) {
    logList_ = {};
    scrollPos_.fill(kStartScroll);
  }
  if (SideButton(200, AppConst::IsPrintLog ? "closenetlog" : "opennetlog")) {
    AppConst::IsPrintLog = !AppConst::IsPrintLog;
  }
}

void OnScreenConsole::ShowWindow() {
  const platform::Rect window{EDGE_X, EDGE_Y, Screen::Width() - 2 * EDGE_X, Screen::Height() - 2 * EDGE_Y};
  Overlay::Box(window, kPaper);
  logTypeChoose_ =
      Overlay::Tabs({window.x, window.y, window.width, kBarHeight}, LogTypeNames(), logTypeChoose_);

  if (logList_[logTypeChoose_].empty()) return;
  const platform::Rect view{window.x + kPadding, window.y + kBarHeight + kPadding,
                            window.width - 2 * kPadding, window.height - kBarHeight - 2 * kPadding};
  float& scroll = scrollPos_[logTypeChoose_];
  scroll = Overlay::TextList(view, logList_[logTypeChoose_], scroll, kEntryStyle);
}
