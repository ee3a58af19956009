#pragma once

#include <filesystem>
#include <optional>

#include "platform/render/image.h"

/// Pictures of the screen, with or without a window.
namespace platform::Capture {

/// Draws everything as it stands now. None, reported once, when the machine offers no graphics context.
std::optional<Image> Frame();
/// False when there is no picture. Throws when the file cannot be written.
bool SavePng(const std::filesystem::path& path);

}  // namespace platform::Capture
