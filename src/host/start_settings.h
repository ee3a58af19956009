#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Throws std::invalid_argument unless the text is NAME=VALUE, with a changeable AppConst setting and a
/// value of its type.
void CheckStartSetting(std::string_view assignment);

/// Gives the settings their start values. The server folder is formed from them unless it is among them.
void ApplyStartSettings(const std::vector<std::string>& assignments);
