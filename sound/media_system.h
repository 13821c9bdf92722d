#pragma once

#include <cstdint>
#include <map>

#include "platform/audio/audio_engine.h"

namespace forms {
class Application;
}

namespace sound {

class MediaDevice;

// Connects the media devices of all windows to the one audio engine, and brings the engine's
// completions onto the runtime's queue.
class MediaSystem {
 public:
  MediaSystem(forms::Application& app, audio::AudioEngine& engine);
  ~MediaSystem();
  MediaSystem(const MediaSystem&) = delete;
  MediaSystem& operator=(const MediaSystem&) = delete;

  audio::AudioEngine& engine() const { return engine_; }

 private:
  friend class MediaDevice;
  void attach(audio::VoiceId voice, MediaDevice* device) { devices_[voice] = device; }
  void detach(audio::VoiceId voice) { devices_.erase(voice); }
  void completed(audio::VoiceId voice, std::uint64_t playback);

  forms::Application& app_;
  audio::AudioEngine& engine_;
  std::map<audio::VoiceId, MediaDevice*> devices_;
};

}  // namespace sound
