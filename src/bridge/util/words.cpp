/*
 * Draws random names and tests texts against the forbidden words, both from the model that
 * Configuration fetches through the facade. Each public function fetches it anew, so the facade
 * must exist before the first call.
 */
#include "bridge/util/words.h"

#include <algorithm>

#include "config/records/world_records.h"
#include "config/static_data_model.h"
#include "foundation/hub/app_facade.h"
#include "platform/core/random.h"
#include "platform/text/strings.h"

namespace Corvane::Util {
namespace {

std::shared_ptr<const StaticDataModel> Configuration() {
  if (!Common::facade) throw std::logic_error("there is no configuration");
  return Common::facade->RetrieveModel<StaticDataModel>();
}

std::string AnyOf(const std::vector<std::string>& names) {
  // The upper bound is excluded, so the size itself is the right limit: three names give index 0
  // to 2.
  return names.empty() ? "" : names[platform::Random().Range(0, static_cast<int32_t>(names.size()))];
}

}  // namespace

std::string getMenpaiName() {
  const auto names = Configuration()->randomNameBaseStaticVO;
  // Only the middle names may be missing; AnyOf then adds an empty text.
  if (names->first_name_list.empty() || names->last_name_list.empty()) {
    throw std::runtime_error("the configuration has no first or no last names");
  }
  // One statement for each draw, so that their order is fixed.
  std::string name = AnyOf(names->first_name_list);
  name += AnyOf(names->middle_name_list);
  name += AnyOf(names->last_name_list);
  return name;
}

std::vector<std::string> FilterList() { return Configuration()->FilterWord_List; }

bool doFilter(std::string_view filter_str) {
  // Spaces inside a word do not hide it: "b a d" is searched as "bad". Upper and lower case still
  // differ.
  const std::string text = platform::ReplaceAll(filter_str, " ", "");
  const auto configuration = Configuration();
  return std::ranges::any_of(configuration->FilterWord_List,
                             [&](const std::string& word) { return text.find(word) != text.npos; });
}

}  // namespace Corvane::Util
