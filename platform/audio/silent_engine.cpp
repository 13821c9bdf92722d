/*
 * Keeps each opened voice in a map by id with its path and its playing and at-end flags. play
 * hands out a fresh playback number and counts plays per path, and only finish ends a playback,
 * passing that number to the completion handler. A voice at its end stays silent until rewind
 * clears the flag. Voice ids and playback numbers count up from 1.
 */
#include "platform/audio/silent_engine.h"

#include <filesystem>

namespace audio {

VoiceId SilentEngine::open(const std::string& path) {
  if (missing_.count(path)) return kNoVoice;
  if (checkFiles_) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    // A file that cannot be sized, or has zero bytes, gets no voice; the error_code overload
    // reports this instead of throwing.
    if (ec || size == 0) return kNoVoice;
  }
  const VoiceId id = nextVoice_++;
  voices_[id] = Voice{path};
  return id;
}

std::uint64_t SilentEngine::play(VoiceId voice) {
  auto it = voices_.find(voice);
  // 0 means nothing started: it is never a playback number, since they count from 1.
  if (it == voices_.end() || it->second.playing || it->second.atEnd) return 0;
  it->second.playing = true;
  it->second.playback = nextPlayback_++;
  ++plays_[it->second.path];
  // Read before finish: its completion handler may close the voice, erasing the entry that `it`
  // points to.
  const std::uint64_t playback = it->second.playback;
  if (!endAtOnce_.empty() && it->second.path.ends_with(endAtOnce_)) finish(voice);
  return playback;
}

int SilentEngine::plays(const std::string& path) const {
  auto it = plays_.find(path);
  return it == plays_.end() ? 0 : it->second;
}

void SilentEngine::rewind(VoiceId voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  it->second.playing = false;
  it->second.atEnd = false;
}

void SilentEngine::close(VoiceId voice) { voices_.erase(voice); }

void SilentEngine::finish(VoiceId voice) {
  auto it = voices_.find(voice);
  // A voice not playing is ignored, so each playback reports its end at most once.
  if (it == voices_.end() || !it->second.playing) return;
  it->second.playing = false;
  it->second.atEnd = true;
  if (completion_) completion_(voice, it->second.playback);
}

bool SilentEngine::playing(VoiceId voice) const {
  auto it = voices_.find(voice);
  return it != voices_.end() && it->second.playing;
}

VoiceId SilentEngine::voiceOf(const std::string& path) const {
  // The map runs in id order, so when several voices hold one path the lowest id is returned.
  for (const auto& [id, v] : voices_) {
    if (v.path == path) return id;
  }
  return kNoVoice;
}

}  // namespace audio
