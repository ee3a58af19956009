#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/asset.h"

namespace platform {

/// A volume control that sounds are routed through. Its name is the last part of its path.
class AudioGroup final : public Asset {
 public:
  AudioGroup(std::string path, std::shared_ptr<AudioGroup> parent);

  /// Such as "Master/music".
  const std::string& Path() const { return path_; }
  /// 0..1. A change reaches the sounds that are playing.
  float Volume() const { return volume_; }
  void SetVolume(float volume);
  /// Its volume times those of the groups above it.
  float Gain() const { return volume_ * (parent_ ? parent_->Gain() : 1); }

 private:
  std::string path_;
  std::shared_ptr<AudioGroup> parent_;
  float volume_ = 1;
};

/// A tree of groups.
class AudioMixer final : public Asset {
 public:
  /// Reads {"Master": 1, "Master/music": 0.8}: paths and volumes, each group after its parent.
  static std::shared_ptr<AudioMixer> Decode(std::string_view json);

  /// The group at that path and all below it, in the order they were written.
  std::vector<std::shared_ptr<AudioGroup>> FindGroups(std::string_view path) const;

 private:
  std::vector<std::shared_ptr<AudioGroup>> groups_;
};

}  // namespace platform
