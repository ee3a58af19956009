#pragma once

namespace platform {

void RegisterAudioComponents();

}  // namespace platform
