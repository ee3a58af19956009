#pragma once

#include <cstdint>
#include <memory>

/// One link of a chain of impacts, marked answers and triggers. The tables can make such a chain circle
/// or fan out without end, so a link is refused once the chain is too deep or has done too much since its
/// outermost link began. The first row refused in a chain is logged, once a run.
class ChainGuard {
 public:
  enum class Link { Impact, Trigger };

  static constexpr int kMaxDepth = 32;
  /// A link may walk what the links before it left, such as the stacks that a dispel lists, so a chain
  /// costs up to the square of its length: some thousand links hold up their frame for seconds.
  static constexpr int kMaxLinks = 256;

  /// `rowId` is the buff id of an impact or the skill id of a trigger.
  ChainGuard(Link link, int32_t rowId);
  ChainGuard(const ChainGuard&) = delete;
  ChainGuard& operator=(const ChainGuard&) = delete;
  ~ChainGuard();

  bool IsRefused() const { return isRefused_; }

 private:
  bool isRefused_;
};

/// An area's ticks are outermost links, each with a chain of its own, so an area whose ticks place areas,
/// directly or through the rows that they chain, would multiply at every tick unseen by any chain. An area
/// placed while an area ticks joins the ticking area's brood; any other area heads a brood of its own. A
/// brood holds up to kMaxLinks live areas over up to kMaxDepth generations; an area beyond that is refused
/// and its row logged as for a cut chain, and content in which no area places areas never meets the bound.
class AreaBrood {
 public:
  /// The brood of an area that is being placed now.
  static AreaBrood OfNewArea();
  /// False when the area that ticks now may place no more areas; logs the row once a run.
  static bool HasRoomFor(int32_t rowId);

  AreaBrood(AreaBrood&& other) noexcept;
  AreaBrood(const AreaBrood&) = delete;
  AreaBrood& operator=(const AreaBrood&) = delete;
  ~AreaBrood();

  /// While it lives, the areas placed are of this area's brood.
  class Tick;

 private:
  struct Brood {
    int liveAreas = 0;
  };
  /// A place in a brood. The run keeps that of the area that ticks now, which has no brood while none does.
  struct Place {
    std::shared_ptr<Brood> brood;
    int generation = 0;
  };

  explicit AreaBrood(Place place);

  Place place_;
};

class AreaBrood::Tick {
 public:
  explicit Tick(const AreaBrood& ticking);
  Tick(const Tick&) = delete;
  Tick& operator=(const Tick&) = delete;
  ~Tick();

 private:
  Place outer_;
};
