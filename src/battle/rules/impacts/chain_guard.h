#pragma once

#include <cstdint>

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
