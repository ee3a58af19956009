/*
 * Works out where hidden enemies can land. Shortly after the start HideAndJump collects its area
 * nodes in index order, then lays a grid over each and keeps the places that are far enough apart.
 * The points and the steps go into two lists that run parallel to the areas. DropFanWei supplies
 * an area's grid step, and DropItem looks its own area up in the parent's list.
 */
#include "battle/flow/hide_and_jump.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "battle/flow/shake_grass_anim.h"
#include "battle/rules/impacts/damage_utility.h"
#include "foundation/debugger.h"
#include "foundation/delay_to_invoke.h"
#include "platform/core/numbers.h"
#include "platform/scene/fields.h"

namespace {

constexpr float kLayOutDelay = 0.1f;
constexpr float kPointSpacing = 1.5f;
/// A finer grid has over a million points to try.
constexpr float kFinestStep = 0.001f;

std::optional<int32_t> AreaIndex(const std::string& name) {
  if (name.find("出现的范围") == std::string::npos) return std::nullopt;
  // The number follows the last underscore, so a name ending in "_3" gives 3. Without an
  // underscore the search result wraps to 0 and the whole name is parsed.
  return platform::ParseNumber<int32_t>(name.substr(name.rfind('_') + 1));
}

std::string AncestorName(Handle<Node> node, int generations) {
  // Zero generations gives the node's own name; running out of parents gives an empty one.
  for (; node && generations > 0; --generations) node = node->Parent();
  return node ? node->Name() : "";
}

}  // namespace

void DropFanWei::DeclareFields(Fields& fields) { fields("buchang", buchang); }

void HideAndJump::DeclareFields(Fields& fields) {
  fields("delay_time", delay_time)("AppearCount", AppearCount)("random_delaytime", random_delaytime);
  fields("point", point);
}

void HideAndJump::OnStarted() {
  // Holds a handle and tests it, since the component may be gone before the delay is over.
  const auto layOut = [self = Handle<HideAndJump>(this)] {
    if (self) self->LayOut();
  };
  DelayToInvoke::Get(GetNode(), false).DelayToInvokeNoGcDo(layOut, kLayOutDelay);
}

void HideAndJump::LayOut() {
  try {
    FindAreas();
    for (const Handle<Node>& area : point) AddLandingPoints(*area);
  } catch (const std::invalid_argument& error) {
    Debugger::LogError("hiding places \"{0}\": {1}", GetNode().Path(), error.what());
    // Areas before the faulty one may already have added entries, so both lists are emptied
    // together. The areas found so far stay in `point`.
    random_list_.clear();
    buchang_list_.clear();
  }
}

void HideAndJump::FindAreas() {
  // The map sorts by index, whatever the order of the children. If two children share an index,
  // the later one replaces the earlier.
  std::map<int32_t, Handle<Node>> areas;
  for (const Handle<Node>& child : GetNode().Children()) {
    if (const auto index = AreaIndex(child->Name())) areas[*index] = child;
  }
  point.clear();
  for (const auto& [index, area] : areas) {
    // The indices must run from 0 without a gap: with areas 0, 1 and 3, the last one is refused
    // because two are listed and it should be area 2.
    if (index != std::ssize(point)) {
      throw std::invalid_argument(fmt::format("\"{}\" should be area {}", area->Name(), point.size()));
    }
    point.push_back(area);
  }
}

void HideAndJump::AddLandingPoints(Node& area) {
  const Handle<DropFanWei> marker = area.Get<DropFanWei>();
  const Handle<Node> from = area.Find("start"), to = area.Find("end");
  // The lower limit on the step also keeps the grid loops finite, since with a step of 0 they
  // would never reach 1.
  if (!marker || marker->buchang < kFinestStep || !from || !to) {
    throw std::invalid_argument(
        fmt::format("\"{}\" needs a \"start\", an \"end\" and a DropFanWei with a step of at least {}",
                    area.Name(), kFinestStep));
  }
  const float step = marker->buchang;
  const Vec3 start = from->Position(), end = to->Position();
  std::vector<Vec3>& points = random_list_.emplace_back();
  // Rows run along x and columns along z. A step of 0.25 gives the factors 0, 0.25, 0.5, 0.75 and
  // 1 on each side, so 25 places are tried.
  for (float row = 0; row * step <= 1; ++row) {
    for (float column = 0; column * step <= 1; ++column) {
      const Vec3 place = GetHeightPosition({platform::Lerp(start.x, end.x, row * step), start.y,
                                            platform::Lerp(start.z, end.z, column * step)});
      // Each place is compared with those already kept, so earlier grid places win over later
      // ones. The first always passes because the list is still empty, which is why front() and
      // back() below have an element.
      if (just(place, points)) points.push_back(place);
    }
  }
  // The exact corners replace the first and last points, without a height lookup. If only one
  // point was kept, it ends up as the end corner.
  points.front() = start;
  points.back() = end;
  buchang_list_.push_back(fmt::format("{}", step));
  Debugger::LogWarning("点的个数：{4}， 当前：{0}，{1}，{2},{3}", area.Name(), AncestorName(area, 1),
                       AncestorName(area, 2), AncestorName(area, 4), points.size());
}

Vec3 HideAndJump::GetHeightPosition(Vec3 position) { return DamageUtility::GetNavPosition(position); }

bool HideAndJump::just(Vec3 position, const std::vector<Vec3>& points) {
  return std::ranges::none_of(points, [=](Vec3 other) {
    // Being close on one axis is not enough: a point 2 away in x passes even with the same z,
    // while one 1.5 away in both is refused.
    return std::abs(other.x - position.x) <= kPointSpacing && std::abs(other.z - position.z) <= kPointSpacing;
  });
}

void DropItem::DeclareFields(Fields& fields) {
  fields("dropId", dropId)("fanwei_trans", fanwei_trans)("sga", sga)("enterSceneType", enterSceneType);
  fields("state", state)("random_hight", random_hight)("random_speed", random_speed);
}

int32_t DropItem::Get_fanwei_index() const {
  const Handle<Node> parent = GetNode().Parent();
  const Handle<HideAndJump> round = parent ? parent->Get<HideAndJump>() : nullptr;
  // A missing parent, or one without a HideAndJump, gives the same -1 as an area that is not
  // listed.
  if (!round) return -1;
  const auto found = std::ranges::find(round->point, fanwei_trans);
  return found == round->point.end() ? -1 : static_cast<int32_t>(found - round->point.begin());
}

std::string DropItem::save_sga_path() const { return sga ? sga->GetNode().Path() : ""; }
