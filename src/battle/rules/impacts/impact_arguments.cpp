/*
 * Turns the attribute text of a buff row into typed numbers and keeps the result, so later impacts
 * of that row need no parsing. A lookup by row id returns the kept reading while the row's kind
 * and text still match it, and otherwise reads the row again. The reading picks a parser by the
 * row's kind, and the kind also sets how many fields must be there. A text that fails becomes a
 * null result, which is kept like a good one, so callers have to test for null.
 */
#include "battle/rules/impacts/impact_arguments.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>

#include "battle/rules/battle_math.h"
#include "config/records/buff_base_static_vo.h"
#include "foundation/debugger.h"
#include "platform/core/per_run.h"
#include "platform/text/strings.h"

namespace {

using platform::ParseNumber;

// Passed as `most` it lifts the upper limit, because the smaller of the part count and SIZE_MAX is
// the part count.
constexpr size_t kAllFields = SIZE_MAX;

/// Reads the first `most` fields, of which at least `least` must be there.
template <class T>
bool ReadFields(std::string_view text, size_t least, size_t most, std::vector<T>& fields) {
  // Parts beyond `most` are ignored without being parsed: with limits 4 and 5, a text of six parts
  // gives five numbers. A failure may leave `fields` partly filled, so the caller has to discard
  // it.
  const auto parts = platform::Split(text, ',');
  if (parts.size() < least) return false;
  for (size_t i = 0; i < std::min(parts.size(), most); ++i) {
    const std::optional<T> field = ParseNumber<T>(parts[i]);
    if (!field) return false;
    fields.push_back(*field);
  }
  return true;
}

// Skips parts that are no number, where ReadFields would reject the whole text: "7,x,9" gives 7
// and 9.
std::vector<int32_t> NumbersOf(std::string_view text) {
  std::vector<int32_t> numbers;
  for (const auto& part : platform::Split(text, ',')) {
    if (const auto number = ParseNumber<int32_t>(part)) numbers.push_back(*number);
  }
  return numbers;
}

bool ReadAttrChanges(std::string_view text, ImpactArguments& arguments) {
  for (const auto& entry : platform::Split(text, ';')) {
    std::vector<int32_t> fields;
    // The range check must come before the cast to AttrType. One bad entry rejects the whole row:
    // "1,100,10;2,50" fails because its second entry has two fields.
    if (!ReadFields(entry, 3, 3, fields) || fields[0] < 0 || fields[0] >= kAttrCount) return false;
    arguments.attrChanges.push_back({static_cast<AttrType>(fields[0]), fields[1], fields[2]});
  }
  return true;
}

bool ReadColor(std::string_view text, ImpactArguments& arguments) {
  std::vector<float> channels;
  if (!ReadFields(text, 4, 4, channels)) return false;
  // The text gives channels on a scale to 255 and the result holds fractions, so 51 becomes 0.2.
  arguments.color = {channels[0] / 255.f, channels[1] / 255.f, channels[2] / 255.f, channels[3] / 255.f};
  return true;
}

void ReadAreaImpacts(std::string_view text, ImpactArguments& arguments) {
  const auto lists = platform::Split(text, ';');
  arguments.fields = NumbersOf(lists[0]);
  // Without a second list the last tick repeats the ordinary one: "11,12" ends with 11 and 12,
  // while "11,12;13" ends with 13 alone.
  arguments.lastTickImpacts = lists.size() > 1 ? NumbersOf(lists[1]) : arguments.fields;
}

bool Read(BuffSubType kind, std::string_view text, ImpactArguments& arguments) {
  const auto fields = [&](size_t least, size_t most) {
    return ReadFields(text, least, most, arguments.fields);
  };
  const bool isOneField = text.find(',') == std::string_view::npos;

  using enum BuffSubType;
  switch (kind) {
    case DAMAGE:
    case DOT: return fields(4, 5);
    case HEALTH:
    case HOT:
    case SHIELD: return fields(4, 4);
    case DISPEL: return fields(3, 3);
    case MARKED:
    case HT:
    case UNIT_TYPE_IMPACTS:
    case PERCENT_HEALTH:
    case MAINSKILL_RATE: return fields(2, 2);
    case CD_DELAY:
    case CHANGE_NORMAL_SKILL:
    case STEAL_BUFF:
    case REDUCE_PETSKILL_CD: return fields(1, 1);
    case IMMUNE:
    // A text with a comma is malformed here, whereas the kinds above that need one field ignore
    // further ones.
    case RESURGE: return isOneField && fields(1, 1);
    case SUMMON:
    case MARKED_SLOW:
    case ATK_MARKED: return fields(1, kAllFields);
    // A text without a comma is accepted unread and leaves `fields` empty, so code for this kind
    // must check the size before it takes a field.
    case X_DAMAGE: return isOneField || fields(2, 2);
    case CHANGEATTR: return ReadAttrChanges(text, arguments);
    case COLOR: return ReadColor(text, arguments);
    case RANGE_OT: ReadAreaImpacts(text, arguments); return true;
    case DISPEL_SHIELD: arguments.fields = {ParseNumber<int32_t>(text).value_or(0)}; return true;
    case IMPACT_GROUP:
      // A part that is no number stays in the list as an empty choice, so it still takes its share
      // of the positions that ImpactGroup draws from.
      for (const auto& part : platform::Split(text, ','))
        arguments.choices.push_back(ParseNumber<int32_t>(part));
      return true;
    default: return true;
  }
}

/// What a row was read from is kept with the result, since a restart loads the tables again.
struct Reading {
  BuffSubType kind;
  std::string text;
  std::shared_ptr<const ImpactArguments> arguments;
};

struct Readings {
  std::unordered_map<int32_t, Reading> byBuffId;
};

Reading ReadRow(const BuffBaseStaticVO& row) {
  auto arguments = std::make_shared<ImpactArguments>();
  if (!Read(row.buffSubType, row.attribute, *arguments)) {
    Debugger::LogError("Impact [{0}] has a malformed attribute text for {1}: \"{2}\"", row.buffId,
                       platform::EnumName(row.buffSubType), row.attribute);
    // The null is stored too, which keeps a malformed row from being parsed and logged again at
    // each use.
    arguments = nullptr;
  }
  return {row.buffSubType, row.attribute, std::move(arguments)};
}

}  // namespace

int32_t AttrChange::AtLevel(int32_t level) const { return BattleMath::AtLevel(value, growth, level); }

std::shared_ptr<const ImpactArguments> ImpactArguments::Of(const BuffBaseStaticVO& row) {
  auto& readings = platform::PerRun<Readings>().byBuffId;
  auto found = readings.find(row.buffId);
  // Comparing kind and text catches a row whose content changed under the same id. Replacing the
  // entry leaves earlier holders their own reading, since they share its ownership.
  if (found == readings.end() || found->second.kind != row.buffSubType ||
      found->second.text != row.attribute) {
    found = readings.insert_or_assign(row.buffId, ReadRow(row)).first;
  }
  return found->second.arguments;
}

// Value and growth sit side by side, so index 2 takes fields 2 and 3. An index without a field
// after it throws from at().
int32_t ImpactArguments::AtLevel(size_t index, int32_t level) const {
  return BattleMath::AtLevel(fields.at(index), fields.at(index + 1), level);
}
