#pragma once

#include <filesystem>
#include <map>
#include <string>

/// Small games for tests, packed by the real packer. For use inside any EngineTest.

/// Texts by content path.
using ContentFiles = std::map<std::string, std::string>;

void WriteContent(const std::filesystem::path& folder, const ContentFiles& files);

/// Packs the files into the device's package folder and mounts the built-in resources. Register the
/// components that they use first. As every package must, it has a first scene: unless the files give
/// their own, an empty resources/Start.scene and settings that name it.
void PackContent(const ContentFiles& files, const std::string& version = "1.0.0");

/// Does what start-up does for loading: reads the version lists and puts the three loaders into Common.
void StartLoaders();
