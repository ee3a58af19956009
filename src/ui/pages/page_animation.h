#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/engine_types.h"
#include "platform/core/enum_names.h"

namespace platform {
class AnimationClip;
class Animator;
class WidgetTween;
}  // namespace platform

/// Only ANIMATOR plays anything.
NAMED_ENUM(AnimType, ANIMATOR, UITWEENER, UITWEENER_ANIMATOR);

/// The enter and leave animation of a page, played by the animator on the page's node.
class PageAnimation : public Component {
 public:
  /// Indexes into `clipNames`.
  static constexpr int kEnter = 1, kLeave = 2;

  /// `onEnd` always runs, since it releases an input lock: at once when nothing can be played or something
  /// is playing already, and early when the page is deactivated meanwhile.
  void PlayAnim(int state, Action onEnd);

  void DeclareFields(Fields& fields) override;
  void OnCreated() override;
  void OnLateStep() override;
  void OnDisabled() override;

  AnimType animType = AnimType::ANIMATOR;
  /// Each names both a state and its clip.
  std::vector<std::string> clipNames{"empty", "BattlePauseView", "BattlePauseViewt_Out"};

 private:
  void Finish();

  Handle<platform::Animator> animator_;
  bool isPlay_ = false;
  float duration_ = 0, time_ = 0;
  Action AnimEndCallBack_;
};

/// The base of two further holders that page templates may carry. The page system does not play them.
class PageBaseAnimation : public Component {
 public:
  virtual void Play() {}

  Action AnimEnd;
};

/// Holds an animator, switched off until it is played.
class PageAnimator : public PageBaseAnimation {
 public:
  /// Starts the state "in" or "out", and runs `AnimEnd` without waiting for it.
  void Play() override;

  void DeclareFields(Fields& fields) override;
  void OnCreated() override;

  Handle<platform::Animator> animator;
  std::shared_ptr<platform::AnimationClip> clip;
  bool IsOutAnim = false;
  /// Seconds; at least the clip's length once created.
  float duration = 0;
};

/// Holds tweens, switched off.
class PageUITweener : public PageBaseAnimation {
 public:
  void DeclareFields(Fields& fields) override;
  void OnCreated() override;

  std::vector<Handle<platform::WidgetTween>> uiTweeners;
  bool UITweenerPlayRevers = false;
  /// Seconds; once created, at least as long as the slowest tween with its delay.
  float duration = 0;
};
