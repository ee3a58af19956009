/*
 * Implements the helpers for ids, chance, scene nodes, time and text. They are mostly independent
 * free functions; the id counter is the one variable kept here between calls. GUID_STR takes its
 * seconds from GetTimeStamp, both per-mille functions share RaisedByPerMille, and DestroyChildren
 * hands each child to Destroy.
 */
#include "foundation/my_tools.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <stdexcept>

#include "platform/core/numbers.h"
#include "platform/core/per_run.h"
#include "platform/core/random.h"
#include "platform/scene/layers.h"
#include "platform/text/utf8.h"

namespace GuidTool {
namespace {

uint32_t baseId = 0;
const platform::ResetEachRun reset(baseId);

}  // namespace

std::string GUID_STR() {
  // The counter tells apart ids made within the same second.
  return fmt::format("{}_{}", static_cast<uint32_t>(MyTools::GetTimeStamp()), ++baseId);
}

}  // namespace GuidTool

namespace MyTools {
namespace {

// A rate of 500 gives the factor 1.5, so -7 becomes -10.5: the 32-bit caller rounds that down to
// -11, the 64-bit one cuts it to -10.
float RaisedByPerMille(float value, int32_t rate) { return value * (static_cast<float>(rate) * 0.001f + 1); }

}  // namespace

// Draws lie in 0 to 99, so a rate of 30 succeeds on 0 to 29. A rate of 0 or less always fails and
// 100 or more always succeeds.
bool ClacPercentRate(int32_t Rate) { return platform::Random().Range(0, 100) < Rate; }

bool ClacThousandthsRate(int32_t Rate) { return platform::Random().Range(0, 1000) < Rate; }

int32_t ClacThousandRateValue(int32_t value, int32_t Rate) {
  return platform::FloorToInt(RaisedByPerMille(static_cast<float>(value), Rate));
}

int64_t ClacThousandRateValue(int64_t value, int32_t Rate) {
  return platform::ToInt64(RaisedByPerMille(static_cast<float>(value), Rate));
}

std::vector<int32_t> CreateRandomNoRepeat(int32_t min, int32_t max, int32_t num) {
  // Widened to 64 bits because max - min can overflow 32. A reversed range counts as empty, and a
  // `num` of 0 or less passes and gives an empty list.
  if (num > std::max<int64_t>(int64_t{max} - min, 0)) {
    throw std::invalid_argument(fmt::format("cannot draw {} distinct numbers from [{}, {})", num, min, max));
  }
  std::vector<int32_t> drawn;
  // Repeats are drawn again, so the number of draws varies. The check above guarantees that enough
  // values exist for the loop to end.
  while (std::ssize(drawn) < num) {
    const int32_t value = platform::Random().Range(min, max);
    if (std::ranges::find(drawn, value) == drawn.end()) drawn.push_back(value);
  }
  return drawn;
}

void Destroy(Handle<Node> go, float destroyTime, bool IsImmediate) {
  if (!go) return;
  if (destroyTime == 0 && IsImmediate) return go->DestroyNow();
  // Detached now because the destruction comes later, and the parent must not list the node until
  // then.
  if (go->Parent()) go->SetParent({});
  // Leaving an inactive parent wakes the node's components, which may destroy it themselves.
  if (go) go->Destroy(destroyTime);
}

void DestroyChildren(Handle<Node> go, bool IsImmediate) {
  if (!go) return;
  for (const Handle<Node>& child : go->Children()) Destroy(child, 0, IsImmediate);
}

void SetActive(Handle<Node> obj, bool isActive) {
  if (obj && obj->IsActiveSelf() != isActive) obj->SetActive(isActive);
}

void SetObjectLayer(Handle<Node> unit, int32_t layer) {
  if (unit) unit->SetLayerOfTree(layer);
}

void SetObjectLayer(Handle<Node> unit, std::string_view layerStr) {
  SetObjectLayer(unit, platform::Layers::Find(layerStr));
}

int32_t GetTimeStamp() { return static_cast<int32_t>(platform::Clock::UnixMilliseconds() / 1000); }

platform::DateTime ConvertIntDateTime(double d) {
  constexpr double kYear1 = -62135596800, kYear10000 = 253402300800;
  // Written as a negated test so that NaN, which fails every comparison, is refused too. It also
  // keeps the cast below within range.
  if (!(d >= kYear1 && d < kYear10000)) throw std::out_of_range(fmt::format("{} seconds is no date", d));

  return platform::Clock::LocalTimeAt(static_cast<int64_t>(std::round(d * 1000)));
}

double ConvertDateTimeInt(const platform::DateTime& time) {
  // std::tm counts months from 0 and years from 1900, so March 2024 is 2 and 124. The -1 lets
  // mktime work out daylight saving; milliseconds have no field and are added afterwards.
  std::tm local{.tm_sec = time.second,
                .tm_min = time.minute,
                .tm_hour = time.hour,
                .tm_mday = time.day,
                .tm_mon = time.month - 1,
                .tm_year = time.year - 1900,
                .tm_isdst = -1};
  return static_cast<double>(std::mktime(&local)) + time.millisecond / 1000.0;
}

bool checkInput(std::string_view input) {
  // all_of is true for an empty range, hence the separate test. Decoding comes first because an
  // ideograph takes several bytes.
  return !input.empty() && std::ranges::all_of(platform::Utf8::Decode(input), [](char32_t c) {
    return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
           (c >= '0' && c <= '9');
  });
}

// Converted to text first so that the sign is padded like a digit. Longer numbers stay whole:
// 12345 gives "12345".
std::string getFourStrByZero(int32_t num) { return fmt::format("{:0>4}", std::to_string(num)); }

int32_t GetMoleOfNumber(float num1, float num2, int32_t count) {
  if (num1 == num2) return platform::WrapSubtract(count, 1);
  if (num1 > num2) return 0;
  // For 10, 20 and a count of 8, k falls from 7 to 4, where 4 * 2 = 8 is below 10. The max keeps a
  // count of 0 or less from entering the loop.
  for (int32_t k = std::max(count, 1) - 1; k > 0; --k) {
    if (static_cast<float>(k) * (num2 / num1) < num1) return k;
  }
  return 0;
}

}  // namespace MyTools
