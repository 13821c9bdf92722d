#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/audio/audio_engine.h"

namespace audio {

// An engine that sounds nothing. Files open when they exist and are not empty (or, for tests,
// unless marked missing); a playback ends when finish() says so.
class SilentEngine final : public AudioEngine {
 public:
  // checkFiles: look at the real files; otherwise every name opens except those marked missing.
  explicit SilentEngine(bool checkFiles = true) : checkFiles_(checkFiles) {}

  void setCompletionHandler(Completion handler) override { completion_ = std::move(handler); }
  VoiceId open(const std::string& path) override;
  std::uint64_t play(VoiceId voice) override;
  void rewind(VoiceId voice) override;
  void close(VoiceId voice) override;

  void markMissing(const std::string& path) { missing_.insert(path); }
  // Files with this ending reach their end as soon as they are played, as a short cue does on
  // the real engine: played again without a rewind, they stay silent.
  void endAtOnce(const std::string& ending) { endAtOnce_ = ending; }
  // How many playbacks of this file have started.
  int plays(const std::string& path) const;
  // Ends the voice's playback as if it had reached the end of its file.
  void finish(VoiceId voice);
  bool playing(VoiceId voice) const;
  // The voice that holds this file, or kNoVoice.
  VoiceId voiceOf(const std::string& path) const;

 private:
  struct Voice {
    std::string path;
    bool playing = false;
    bool atEnd = false;
    std::uint64_t playback = 0;
  };

  bool checkFiles_;
  Completion completion_;
  std::set<std::string> missing_;
  std::string endAtOnce_;
  std::map<std::string, int> plays_;
  std::map<VoiceId, Voice> voices_;
  VoiceId nextVoice_ = 1;
  std::uint64_t nextPlayback_ = 1;
};

}  // namespace audio
