/*
 * Reads a mixer file into a flat list of volume groups, each linked to the group above it by its
 * path. The list keeps the order of reading, which both the search for a parent and FindGroups
 * rely on.
 */
#include "platform/audio/audio_mixer.h"

#include <algorithm>

#include "platform/core/math.h"
#include "platform/text/json.h"

namespace platform {

AudioGroup::AudioGroup(std::string path, std::shared_ptr<AudioGroup> parent)
    : path_(std::move(path)), parent_(std::move(parent)) {
  // For a path without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole path
  // becomes the name.
  SetName(path_.substr(path_.rfind('/') + 1));
}

void AudioGroup::SetVolume(float volume) { volume_ = Clamp01(volume); }

std::shared_ptr<AudioMixer> AudioMixer::Decode(std::string_view json) {
  auto mixer = std::make_shared<AudioMixer>();
  std::vector<std::shared_ptr<AudioGroup>>& groups = mixer->groups_;
  const Json record = Json::Parse(json);
  for (const auto& [path, volume] : record.AsRecord()) {
    std::shared_ptr<AudioGroup> parent;
    if (const size_t slash = path.rfind('/'); slash != std::string::npos) {
      // For "Master/music/loud" this looks for "Master/music" among the groups read so far.
      const auto found = std::ranges::find(groups, path.substr(0, slash), &AudioGroup::Path);
      if (found == groups.end()) Json(path).Reject("a group that comes after its parent");
      parent = *found;
    }
    groups.push_back(std::make_shared<AudioGroup>(path, parent));
    // Clamped while still a double, so a huge number in the file is cut to 1 before it is
    // narrowed.
    groups.back()->SetVolume(static_cast<float>(Clamp(volume.AsNumber(), 0., 1.)));
  }
  return mixer;
}

std::vector<std::shared_ptr<AudioGroup>> AudioMixer::FindGroups(std::string_view path) const {
  // The slash keeps "Master/music2" out when "Master/music" is asked for.
  const std::string below = std::string(path) + "/";
  std::vector<std::shared_ptr<AudioGroup>> found;
  for (const auto& group : groups_) {
    if (group->Path() == path || group->Path().starts_with(below)) found.push_back(group);
  }
  return found;
}

}  // namespace platform
