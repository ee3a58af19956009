#pragma once

#include <memory>
#include <string>

#include "foundation/engine_types.h"

namespace platform {
class Bundle;
}

namespace Corvane::Util {

/// The bundle's template of that name. Empty when there is none, and with a warning without a bundle.
Handle<Node> LoadAsset(const std::shared_ptr<platform::Bundle>& bundle, const std::string& name);

}  // namespace Corvane::Util
