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
  std::set<std::pair<ChainGuard::Link, int32_t>> loggedRows;
};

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
    ++chain.links;
  } else if (!std::exchange(chain.wasCut, true) && chain.loggedRows.emplace(link, rowId).second) {
    Debugger::LogError("{0} [{1}] is part of a chain that does not end; the chain was cut short",
                       link == Link::Impact ? "Impact" : "Trigger skill", rowId);
  }
}

ChainGuard::~ChainGuard() {
  if (!isRefused_) --platform::PerRun<Chain>().depth;
}
