#include "sound/sound_menus.h"

#include <algorithm>
#include <array>

#include "sound/cue_table.h"
#include "sound/media_device.h"

namespace sound {

namespace {

// The menus go through the cue devices in the order of their numbers, not the table's load
// order.
std::array<Cue, kCues.size()> cuesByNumber() {
  std::array<Cue, kCues.size()> cues = kCues;
  std::sort(cues.begin(), cues.end(),
            [](const Cue& a, const Cue& b) { return a.number < b.number; });
  return cues;
}

}  // namespace

void soundOff(const CueDevices& cues) {
  for (const Cue& cue : cuesByNumber()) cues(cue.number).Command("Close");
}

void soundOn(const CueDevices& cues) {
  for (const Cue& cue : cuesByNumber()) {
    MediaDevice& d = cues(cue.number);
    d.FileName = cue.file;
    d.Command("Open");
  }
}

void startMelody(MediaDevice& device, std::string_view file) {
  device.FileName = file;
  device.Command("Open");
  device.Command("Play");
}

void playMelody(MediaDevice& device, std::string_view file) {
  device.Command("Close");
  device.FileName = file;
  device.Command("Open");
  device.Command("Play");
}

}  // namespace sound
