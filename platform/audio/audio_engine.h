#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace audio {

using VoiceId = int;
inline constexpr VoiceId kNoVoice = -1;

// Plays media files. Knows nothing of forms or of the game: a voice is one opened file with a
// play position. The completion handler may be called from the audio thread.
class AudioEngine {
 public:
  using Completion = std::function<void(VoiceId, std::uint64_t playback)>;

  virtual ~AudioEngine() = default;

  virtual void setCompletionHandler(Completion handler) = 0;
  // Opens a file positioned at its start; kNoVoice when it cannot be played. An engine may read
  // the file later: one that then turns out unplayable stays silent and never completes.
  virtual VoiceId open(const std::string& path) = 0;
  // Plays from the current position to the end; returns the playback's number, which its
  // completion carries, or 0 when nothing starts (already at the end, or already playing).
  virtual std::uint64_t play(VoiceId voice) = 0;
  // Back to the start; a playback in progress stops without completing.
  virtual void rewind(VoiceId voice) = 0;
  // Stops without completing and releases the file.
  virtual void close(VoiceId voice) = 0;
};

}  // namespace audio
