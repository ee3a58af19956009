/*
 * Shows floating numbers and recycles their nodes. Adding a number checks its style, takes an
 * entry from that style's pool or clones the template, and sorts it into the list by the start of
 * its movement. Each frame then scales, fades and moves the entries from the time since that
 * start, and returns the finished ones to the pool. An entry is either in the list or in a pool,
 * and keeps its style index to find its way back.
 */
#include "battle/presentation/head_bar/nhud_text.h"

#include <algorithm>
#include <array>
#include <functional>
#include <iterator>
#include <limits>

#include "battle/presentation/head_bar/number_style.h"
#include "platform/core/clock.h"
#include "platform/scene/fields.h"

namespace Clock = platform::Clock;

namespace {

/// The scale of a number that is not to be seen.
constexpr float kTinyScale = 0.001f;
/// Numbers on screen beyond this many do not delay a new one any further.
constexpr size_t kMostWaitedFor = 10;
/// How much of the sideways way lies before the peak.
constexpr float kPeakShare = 0.4f;

// For a height of 60, a width of 50 and the left side, the points are (0, 0), (-20, 60) and (-50,
// 0): the number rises steeply and drifts further while it falls.
std::array<Vec3, 3> RandomPath(const NHUDAnimItem& style) {
  const float height = style.GetRandom_Y();
  const float width = style.GetRandom_X();
  const float side = static_cast<float>(style.GetRandomFuHao()) * width;
  return {Vec3(), Vec3(side * kPeakShare, height, 0), Vec3(side, 0, 0)};
}

/// Stable and in place, one insertion after another: a list of numbers is short and mostly in order, and the
/// library's stable sort would take a buffer for every number shown.
template <class List, class Key>
void SortInPlace(List& list, Key key) {
  for (auto next = list.begin(); next != list.end(); ++next) {
    // The upper bound puts an entry behind those with an equal key, which keeps the sort stable.
    const auto place = std::ranges::upper_bound(list.begin(), next, std::invoke(key, *next), {}, key);
    std::rotate(place, next, std::next(next));
  }
}

void PutAtStart(Node& item) {
  item.SetLocalPosition({});
  item.SetLocalScale(Vec3(kTinyScale));
}

}  // namespace

void NHUDText::DeclareFields(Fields& fields) { fields("battleFonts", battleFonts); }

void NHUDText::Add(const std::string& text, int32_t fontIndex) {
  if (!IsEnabled() || !CheckStyle(fontIndex)) return;
  // Counted before the new entry joins the list. With an added delay of 0.12, 3 earlier numbers
  // cost 0.36 seconds, and 15 cost 1.2, as for 10.
  const auto earlier = static_cast<float>(std::min(mList.size(), kMostWaitedFor));
  Entry& entry = Create(fontIndex);
  entry.stay = entry.animItem->delay + earlier * entry.animItem->adddelay;
  entry.totalEnd = entry.animItem->GetTotalTime();
  entry.hudTextItem->UpdateLabel(text);
  // The whole list is sorted, since a hold at the top also pushes an older entry's start on. The
  // reference to the new entry must not be used after this, as its slot may hold another one.
  SortInPlace(mList, &Entry::MovementStart);
}

void NHUDText::HideAll() {
  while (!mList.empty()) Delete(mList.size() - 1);
}

void NHUDText::OnFrameStep() {
  // Runs backwards, because a deletion moves only the entries behind it, which have had their
  // turn.
  for (size_t index = mList.size(); index-- > 0;) {
    if (!Animate(mList[index])) Delete(index);
  }
}

bool NHUDText::CheckStyle(int32_t fontIndex) {
  const bool isListed = fontIndex >= 0 && fontIndex < std::ssize(battleFonts);
  const Handle<Node> style = isListed ? battleFonts[fontIndex] : nullptr;
  // Both components are required here, so that the code which creates and animates an entry can
  // use them without a test.
  if (style && style->Get<NHUDAnimItem>() && style->Get<HudTextItem>()) return true;
  if (std::ranges::find(reportedStyles_, fontIndex) == reportedStyles_.end()) {
    reportedStyles_.push_back(fontIndex);
    Debugger::LogError("{0} has no number style {1} with an NHUDAnimItem and a HudTextItem", GetNode().Path(),
                       fontIndex);
  }
  return false;
}

NHUDText::Entry& NHUDText::Create(int32_t fontIndex) {
  Entry entry = TakeEntry(fontIndex);
  entry.time = Clock::Time();
  entry.highWaitTime = entry.animItem->high_wait_time;
  entry.crSpline.SetPoints(RandomPath(*entry.animItem));
  PutAtStart(*entry.item);
  entry.item->SetActive(true);
  return mList.emplace_back(std::move(entry));
}

NHUDText::Entry NHUDText::TakeEntry(int32_t fontIndex) {
  if (!mUnused.ContainsKey(fontIndex)) mUnused.Add(fontIndex, {});
  std::vector<Entry>& pool = mUnused.Item(fontIndex);
  // A pooled entry whose node has been destroyed is dropped, and the search goes on to the next.
  while (!pool.empty()) {
    Entry entry = std::move(pool.back());
    pool.pop_back();
    if (entry.item) return entry;
  }
  // Room for the new entry's return, so that a number that runs out allocates nothing.
  pool.reserve(pool.capacity() + 1);

  ++counter;
  Node& item = battleFonts[fontIndex]->Clone(GetNode());
  item.SetLayerOfTree(GetNode().Layer());
  item.SetLocalRotation({});
  return {.fontIndex = fontIndex,
          .item = item,
          .animItem = item.Get<NHUDAnimItem>(),
          .hudTextItem = item.Get<HudTextItem>()};
}

bool NHUDText::Animate(Entry& entry) {
  if (!entry.item) return false;
  const auto moving = static_cast<float>(Clock::Time() - entry.MovementStart());
  // A waiting number stays in place at its tiny starting scale.
  if (moving < 0) return true;

  const NHUDAnimItem& style = *entry.animItem;
  // Without a path time the share is infinite: the number stays at its start, and any hold begins
  // at once.
  const float share = style.pwxtime > 0 ? moving / style.pwxtime : std::numeric_limits<float>::infinity();
  if (share >= 0.5f && entry.highWaitTime > 0) {
    // The start moves on by as much as the clock does, so the elapsed time stands still. Scale,
    // alpha and place freeze, and the hold takes nothing from the time to the removal.
    entry.highWaitTime -= Clock::Delta();
    entry.time += Clock::Delta();
    return true;
  }
  const float width = std::max(style.scaleCurve_X.Evaluate(moving), kTinyScale);
  entry.item->SetLocalScale({width, std::max(style.scaleCurve_Y.Evaluate(moving), kTinyScale), width});
  entry.hudTextItem->SetAlpha(style.alphaCurve.Evaluate(moving));
  if (share <= 1) entry.item->SetLocalPosition(entry.crSpline.PointAt(share));
  return moving <= entry.totalEnd;
}

void NHUDText::Delete(size_t index) {
  // The handle is copied first, because the entry is moved into the pool before the node is reset.
  const Handle<Node> item = mList[index].item;
  mUnused.Item(mList[index].fontIndex).push_back(std::move(mList[index]));
  mList.erase(mList.begin() + index);
  if (!item) return;
  PutAtStart(*item);
  item->SetActive(false);
}
