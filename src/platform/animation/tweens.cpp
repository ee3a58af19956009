/*
 * Runs timed moves and value changes from one list per run, stepped every frame in the Tweens
 * phase. MoveAlong and Value wrap their effect in a function of eased progress and hand it to
 * Running, whose StepAll advances it through Step. The Stop functions only mark entries as ended,
 * and StepAll removes them after its loop. That lets a callback start or stop tweens while the
 * list is being walked.
 */
#include "platform/animation/tweens.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/animation/curve.h"
#include "platform/animation/spline.h"
#include "platform/core/clock.h"
#include "platform/core/frame_phase.h"
#include "platform/core/log.h"
#include "platform/core/per_run.h"
#include "platform/scene/node.h"

namespace platform::Tweens {
namespace {

/// A spline that is read by the share of its length.
class EvenPath {
 public:
  explicit EvenPath(const std::vector<Vec3>& points) : spline_(points) {
    constexpr size_t kSamplesPerPoint = 16;
    const size_t samples = kSamplesPerPoint * points.size();
    std::vector<Curve::Key> keys{{0, 0}};
    Vec3 previous = points.front();
    for (size_t i = 1; i <= samples; ++i) {
      const float share = static_cast<float>(i) / static_cast<float>(samples);
      const Vec3 point = spline_.PointAt(share);
      // The keys lead from distance covered to spline share, so looking up half the length gives
      // the share at which half the way is done.
      keys.push_back({keys.back().time + glm::distance(previous, point), share});
      previous = point;
    }
    shareAtDistance_ = Curve(std::move(keys));
  }

  float Length() const { return shareAtDistance_.EndTime(); }
  Vec3 PointAt(float share) const { return spline_.PointAt(shareAtDistance_.Evaluate(share * Length())); }

 private:
  Spline spline_;
  Curve shareAtDistance_;
};

struct Tween {
  Handle<Node> owner;
  bool movesOwner;
  Options options;
  std::function<void(float)> apply;  ///< Takes the eased progress.
  float elapsed = 0;
  bool ended = false;
};

void Step(Tween& tween) {
  tween.elapsed += Clock::Delta();
  const float played = tween.elapsed - tween.options.delay;
  if (played < 0) return;
  // With a delay of 0.5 and a time of 2, an elapsed 1.5 gives 0.5. A time of 0 goes straight to 1
  // and is never divided by.
  const float progress = played < tween.options.time ? played / tween.options.time : 1;

  // The last step ends the tween first, so a callback that throws is not called for ever.
  tween.ended = progress >= 1;
  tween.apply(Ease(tween.options.easing, progress));
  // The callback may have destroyed the owner, and then nothing completes.
  if (progress >= 1 && tween.owner && tween.options.onComplete) tween.options.onComplete();
}

class Running {
 public:
  Running() {
    EveryFrame(FramePhase::Tweens, [this] { StepAll(); });
  }

  void Start(Tween tween, float distance) {
    // A distance of 10 at speed 4 takes 2.5 seconds.
    if (tween.options.speed > 0) tween.options.time = distance / tween.options.speed;
    tweens_.push_back(std::make_unique<Tween>(std::move(tween)));
  }

  /// Only marks them, for one of them may be the caller.
  template <class Matches>
  void End(const Matches& matches) {
    for (const auto& tween : tweens_) {
      if (matches(*tween)) tween->ended = true;
    }
  }

 private:
  void StepAll() {
    // The count is fixed first, so tweens that callbacks start wait for the next frame.
    for (size_t i = 0, count = tweens_.size(); i < count; ++i) {
      Tween& tween = *tweens_[i];
      const Node* owner = tween.owner.Get();
      if (!tween.ended && owner && owner->IsActiveInHierarchy()) RunGuarded(*owner, [&] { Step(tween); });
    }
    std::erase_if(tweens_, [](const auto& tween) { return tween->ended || !tween->owner; });
  }

  // Pointers keep each tween in place while a callback inside Step adds to the list.
  std::vector<std::unique_ptr<Tween>> tweens_;
};

}  // namespace

void MoveAlong(Node& node, const std::vector<Vec3>& points, Options options) {
  std::vector<Vec3> route{node.Position()};
  route.insert(route.end(), points.begin(), points.end());
  // A repeated point would put a small loop into the spline.
  const auto coincide = [](Vec3 a, Vec3 b) { return glm::distance(a, b) < 1e-4f; };
  route.erase(std::unique(route.begin(), route.end(), coincide), route.end());

  const EvenPath path(route);
  const Handle<Node> owner = node;
  Running& running = PerRun<Running>();
  // This has to come before Start, or the new move would be ended too.
  running.End([&](const Tween& tween) { return tween.movesOwner && tween.owner == owner; });
  running.Start({owner, true, std::move(options),
                 [owner, path](float share) { owner->SetPosition(path.PointAt(share)); }},
                path.Length());
}

// Two points give evenly spaced controls on one line, so the spline's cubic and square terms
// vanish.
void MoveTo(Node& node, Vec3 point, Options options) { MoveAlong(node, {point}, std::move(options)); }

void Value(Node& owner, float from, float to, std::function<void(float)> onUpdate, Options options) {
  auto apply = [from, to, onUpdate = std::move(onUpdate)](float share) {
    onUpdate(std::lerp(from, to, share));
  };
  // The false keeps MoveAlong from ending this tween, so a value can change while its node moves.
  PerRun<Running>().Start({owner, false, std::move(options), std::move(apply)}, std::abs(to - from));
}

void Stop(const Node& node) {
  PerRun<Running>().End([&](const Tween& tween) { return tween.owner.Id() == node.Id(); });
}

void StopInScene(const Scene& scene) {
  // The owner is tested first because it may be gone while its tween is still listed.
  PerRun<Running>().End(
      [&](const Tween& tween) { return tween.owner && &tween.owner->GetScene() == &scene; });
}

void StopAll() {
  PerRun<Running>().End([](const Tween&) { return true; });
}

}  // namespace platform::Tweens
