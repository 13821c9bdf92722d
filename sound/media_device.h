#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/audio/audio_engine.h"
#include "platform/forms/component.h"

namespace sound {

class MediaSystem;

// A hidden media player on a window: it holds one file at a time and takes the commands
// "Open", "Play", "Prev" and "Close". No command ever fails loudly: a file that cannot be played
// leaves the device closed, or, when that shows only once the file is read, silent and never
// completing; commands to a closed device do nothing.
class MediaDevice : public forms::Component {
 public:
  MediaDevice(forms::Form& form, std::string name, MediaSystem& media);
  ~MediaDevice() override;

  std::string FileName;
  void Command(std::string_view command);
  // Raised when a playback started with "Play" reaches the end of its file; never for one cut
  // short by "Prev" or "Close".
  std::function<void()> Done;

  bool isOpen() const { return voice_ != audio::kNoVoice; }

 private:
  friend class MediaSystem;
  void close();
  void completed(std::uint64_t playback);

  MediaSystem& media_;
  audio::VoiceId voice_ = audio::kNoVoice;
  std::uint64_t playback_ = 0;
};

}  // namespace sound
