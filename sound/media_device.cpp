/*
 * Each device drives one voice of the shared audio engine. Open swaps in a fresh voice and
 * registers it with the media system. Play records the engine's playback id, and a completion
 * reaching completed raises Done only for that id.
 */
#include "sound/media_device.h"

#include "platform/forms/application.h"
#include "sound/media_system.h"

namespace sound {

MediaDevice::MediaDevice(forms::Form& form, std::string name, MediaSystem& media)
    : forms::Component(form, std::move(name)), media_(media) {}

MediaDevice::~MediaDevice() { close(); }

void MediaDevice::Command(std::string_view command) {
  if (command == "Open") {
    app().trace(path(), "Open " + FileName);
    close();
    voice_ = media_.engine().open(FileName);
    if (isOpen()) media_.attach(voice_, this);
  } else if (command == "Play") {
    app().trace(path(), "Play");
    if (!isOpen()) return;
    if (const auto playback = media_.engine().play(voice_)) playback_ = playback;
  } else if (command == "Prev") {
    app().trace(path(), "Prev");
    if (!isOpen()) return;
    playback_ = 0;
    media_.engine().rewind(voice_);
  } else if (command == "Close") {
    app().trace(path(), "Close");
    close();
  }
}

void MediaDevice::close() {
  if (!isOpen()) return;
  media_.detach(voice_);
  media_.engine().close(voice_);
  voice_ = audio::kNoVoice;
  playback_ = 0;
}

void MediaDevice::completed(std::uint64_t playback) {
  // Ids of plays cut short are stale. For example, Play records 5, Prev zeroes the id, and a late
  // completion for 5 is dropped.
  if (playback == 0 || playback != playback_) return;
  playback_ = 0;
  if (Done) Done();
}

}  // namespace sound
