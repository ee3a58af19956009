/*
 * Compares texts with ICU's root collator, opened on the first call and shared by all later ones.
 */
#include "platform/text/collation.h"

#include <unicode/ucol.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace platform {
namespace {

void Check(UErrorCode status) {
  // ICU also reports warnings through the status, and these do not count as failures.
  if (U_FAILURE(status)) throw std::runtime_error(std::string("Cannot collate: ") + u_errorName(status));
}

/// The rules that all languages share.
std::shared_ptr<const UCollator> OpenRootCollator() {
  UErrorCode status = U_ZERO_ERROR;
  std::shared_ptr<UCollator> collator(ucol_open("", &status), ucol_close);
  Check(status);
  return collator;
}

}  // namespace

int Collate(std::string_view a, std::string_view b) {
  // Initialised once even if threads race here. If opening throws, the next call tries again.
  static const auto collator = OpenRootCollator();
  UErrorCode status = U_ZERO_ERROR;
  const int order = ucol_strcollUTF8(collator.get(), a.data(), static_cast<int32_t>(a.size()), b.data(),
                                     static_cast<int32_t>(b.size()), &status);
  Check(status);
  return order;
}

}  // namespace platform
