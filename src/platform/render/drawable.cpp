/*
 * Gathers what a camera sees and puts its draw calls in order. Drawables are in a list kept for
 * the run between StartDrawing and StopDrawing; DrawAll lets those on a visible layer add calls to
 * a DrawList, and Sorted arranges them.
 */
#include "platform/render/drawable.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/per_run.h"
#include "platform/render/camera.h"
#include "platform/scene/node.h"

namespace platform {
namespace {

std::vector<Drawable*>& Shown() { return PerRun<std::vector<Drawable*>>(); }

/// Not a number sorts as 0, so that a broken pose cannot break the order.
float SortDistance(const DrawCall& call) {
  return call.queue >= kSortedQueue && call.distance == call.distance ? call.distance : 0;
}

}  // namespace

void DrawList::Add(DrawCall call) {
  if (!call.indices.empty()) calls_.push_back(std::move(call));
}

const std::vector<DrawCall>& DrawList::Sorted() {
  std::stable_sort(calls_.begin(), calls_.end(), [](const DrawCall& a, const DrawCall& b) {
    // Farthest first, so that nearer blended surfaces go over those behind. Below kSortedQueue
    // both distances count as 0 and the order of adding stays.
    return a.queue != b.queue ? a.queue < b.queue : SortDistance(a) > SortDistance(b);
  });
  return calls_;
}

void Drawable::DrawAll(const Camera& camera, DrawList& list) {
  std::vector<Drawable*> seen;
  for (Drawable* drawable : Shown()) {
    if (camera.Sees(drawable->owner_->GetNode().Layer())) seen.push_back(drawable);
  }
  // Sorts the copy, since slot_ must match each drawable's place in Shown.
  std::sort(seen.begin(), seen.end(),
            [](const Drawable* a, const Drawable* b) { return a->owner_->Serial() < b->owner_->Serial(); });
  for (Drawable* drawable : seen) RunGuarded(*drawable->owner_, [&] { drawable->Draw(camera, list); });
}

void Drawable::StartDrawing(Component& owner) {
  if (owner_) return;
  owner_ = &owner;
  slot_ = Shown().size();
  Shown().push_back(this);
}

void Drawable::StopDrawing() {
  if (!owner_) return;
  owner_ = nullptr;
  std::vector<Drawable*>& shown = Shown();
  // The last entry fills the gap, so no other drawable changes its slot. For the last one itself
  // this changes nothing.
  shown[slot_] = shown.back();
  shown[slot_]->slot_ = slot_;
  shown.pop_back();
}

}  // namespace platform
