/*
 * Keeps nested impacts and self-multiplying areas within fixed limits. A ChainGuard takes a place
 * in the run's one Chain and its destructor gives the depth back, so guards must be scoped objects
 * that nest like the calls they cover. Areas work alike: a Tick swaps the run's Place for that of
 * the ticking area and restores it afterwards, and AreaBrood reads that Place to choose a brood.
 */
#include "battle/rules/impacts/chain_guard.h"

#include <set>
#include <utility>

#include "foundation/debugger.h"
#include "platform/core/per_run.h"

namespace {

struct Chain {
  int depth = 0;
  int links = 0;
  bool wasCut = false;
  // Not reset with the other fields when a new chain starts, which keeps a row to one entry a run.
  std::set<std::pair<ChainGuard::Link, int32_t>> loggedRows;
};

void LogCut(Chain& chain, ChainGuard::Link link, int32_t rowId) {
  if (!chain.loggedRows.emplace(link, rowId).second) return;
  Debugger::LogError("{0} [{1}] is part of a chain that does not end; the chain was cut short",
                     link == ChainGuard::Link::Impact ? "Impact" : "Trigger skill", rowId);
}

}  // namespace

ChainGuard::ChainGuard(Link link, int32_t rowId) {
  Chain& chain = platform::PerRun<Chain>();
  if (chain.depth == 0) {
    chain.links = 0;
    chain.wasCut = false;
  }
  isRefused_ = chain.depth >= kMaxDepth || chain.links >= kMaxLinks;
  if (!isRefused_) {
    ++chain.depth;
    // Never given back within a chain: an outermost link and 255 children in sequence use it up at
    // depth 2.
    ++chain.links;
  } else if (!std::exchange(chain.wasCut, true)) {
    LogCut(chain, link, rowId);
  }
}

ChainGuard::~ChainGuard() {
  if (!isRefused_) --platform::PerRun<Chain>().depth;
}

AreaBrood AreaBrood::OfNewArea() {
  const Place& ticking = platform::PerRun<Place>();
  return AreaBrood(ticking.brood ? Place{ticking.brood, ticking.generation + 1}
                                 : Place{std::make_shared<Brood>(), 0});
}

bool AreaBrood::HasRoomFor(int32_t rowId) {
  const Place& ticking = platform::PerRun<Place>();
  if (!ticking.brood) return true;
  const bool hasRoom =
      ticking.generation + 1 < ChainGuard::kMaxDepth && ticking.brood->liveAreas < ChainGuard::kMaxLinks;
  if (!hasRoom) LogCut(platform::PerRun<Chain>(), ChainGuard::Link::Impact, rowId);
  return hasRoom;
}

AreaBrood::AreaBrood(Place place) : place_(std::move(place)) { ++place_.brood->liveAreas; }

// The move empties the source's pointer, so its destructor leaves the count alone.
AreaBrood::AreaBrood(AreaBrood&& other) noexcept : place_(std::move(other.place_)) {}

AreaBrood::~AreaBrood() {
  if (place_.brood) --place_.brood->liveAreas;
}

AreaBrood::Tick::Tick(const AreaBrood& ticking)
    : outer_(std::exchange(platform::PerRun<Place>(), ticking.place_)) {}

AreaBrood::Tick::~Tick() { platform::PerRun<Place>() = std::move(outer_); }
