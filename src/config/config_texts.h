#pragma once

#include <functional>
#include <optional>
#include <string>

/// Where the configuration is read from: answers the text for a name, or none. Like the bundle, it
/// ignores the name's folders, its last extension and its letter case.
using ConfigTexts = std::function<std::optional<std::string>(const std::string& name)>;
