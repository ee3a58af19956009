#pragma once

#include <array>
#include <deque>
#include <string>

#include "foundation/engine_types.h"
#include "platform/core/log.h"

/// The engine log on the device's screen, with a tab for each kind of message. Its button, three
/// fingers or both mouse buttons show and hide it.
class OnScreenConsole : public Component {
 public:
  static constexpr size_t MAX_LOG = 1000;
  static constexpr float EDGE_X = 16, EDGE_Y = 8;

  /// The console that started last; it is the one that receives the log.
  static Handle<OnScreenConsole> Instance();

  /// Oldest first. A stack trace is an entry of its own.
  const std::deque<std::string>& Entries(platform::LogKind kind) const;
  /// How far the kind's list is scrolled, across and down; (0, 1) at first and after "clear".
  Vec2 ScrollPosition(platform::LogKind kind) const { return {0, scrollPos_.at(static_cast<size_t>(kind))}; }

  void OnStarted() override;
  void OnFrameStep() override;
  void OnLateStep() override;

  bool Visible = false;

 protected:
  /// Draws the window's contents. An error that it raises is logged as an exception.
  virtual void ShowWindow();

 private:
  static constexpr size_t kKinds = 5;
  static constexpr float kStartScroll = 1;

  void Receive(const platform::LogMessage& message);
  void ShowButtons();

  std::array<std::deque<std::string>, kKinds> logList_;
  std::array<float, kKinds> scrollPos_{kStartScroll, kStartScroll, kStartScroll, kStartScroll, kStartScroll};
  double CoolDown_ = 0;
  int logTypeChoose_ = 0;
};
