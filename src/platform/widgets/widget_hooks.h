#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/core/event.h"

namespace platform {

class CarouselItem;
struct CarouselPlacement;

/// The toolkit's calls into the game, which installs them for the run. Each may be left empty.
struct WidgetHooks {
  static WidgetHooks& Get();

  /// The last thing that every click on a toggle does; for its sound.
  Action toggleClicked;
  /// A step of Slider::ValueTo starts towards `to`; with none, the last step has ended.
  std::function<void(const std::string& view, std::optional<float> to)> sliderStep;
  /// A carousel with the Artifact view rule is about to place an item.
  std::function<void(CarouselItem&, const CarouselPlacement&)> carouselPlacing;
};

}  // namespace platform
