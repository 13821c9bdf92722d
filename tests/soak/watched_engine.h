#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/audio_engine.h"
#include "platform/audio/silent_engine.h"

namespace soak {

// The silent engine, every file opening, with its voices in view: a soak ends whichever
// playback it likes, not only the one whose file it names.
class WatchedEngine final : public audio::AudioEngine {
 public:
  void setCompletionHandler(Completion handler) override {
    inner_.setCompletionHandler(std::move(handler));
  }
  audio::VoiceId open(const std::string& path) override {
    const audio::VoiceId voice = inner_.open(path);
    if (voice != audio::kNoVoice) files_[voice] = path;
    return voice;
  }
  std::uint64_t play(audio::VoiceId voice) override { return inner_.play(voice); }
  void rewind(audio::VoiceId voice) override { inner_.rewind(voice); }
  void close(audio::VoiceId voice) override {
    files_.erase(voice);
    inner_.close(voice);
  }

  // The voices playing now, with their files, in the order they were opened.
  std::vector<std::pair<audio::VoiceId, std::string>> playing() const {
    std::vector<std::pair<audio::VoiceId, std::string>> voices;
    for (const auto& [voice, file] : files_) {
      if (inner_.playing(voice)) voices.emplace_back(voice, file);
    }
    return voices;
  }
  // The playback reaches the end of its file.
  void finish(audio::VoiceId voice) { inner_.finish(voice); }

 private:
  audio::SilentEngine inner_{false};
  std::map<audio::VoiceId, std::string> files_;
};

}  // namespace soak
