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

  void OnStarted() override;
  void OnFrameStep() override;
  void OnLateStep() override;

  bool Visible = false;

 private:
  static constexpr size_t kKinds = 5;

  void Receive(const platform::LogMessage& message);
  void ShowButtons();
  void ShowWindow();

  std::array<std::deque<std::string>, kKinds> logList_;
  std::array<float, kKinds> scrollPos_{};
  double CoolDown_ = 0;
  int logTypeChoose_ = 0;
};
