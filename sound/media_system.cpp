#include "sound/media_system.h"

#include "platform/forms/application.h"
#include "sound/media_device.h"

namespace sound {

MediaSystem::MediaSystem(forms::Application& app, audio::AudioEngine& engine)
    : app_(app), engine_(engine) {
  engine_.setCompletionHandler([this](audio::VoiceId voice, std::uint64_t playback) {
    app_.post([this, voice, playback] { completed(voice, playback); });
  });
}

MediaSystem::~MediaSystem() { engine_.setCompletionHandler(nullptr); }

void MediaSystem::completed(audio::VoiceId voice, std::uint64_t playback) {
  // The device may have been closed or its window unloaded since the engine posted this.
  auto it = devices_.find(voice);
  if (it != devices_.end()) it->second->completed(playback);
}

}  // namespace sound
