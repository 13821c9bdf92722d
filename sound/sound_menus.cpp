#include "sound/sound_menus.h"

#include <algorithm>
#include <string>

#include "platform/forms/form.h"
#include "sound/cue_table.h"
#include "sound/media_device.h"

namespace sound {

namespace {

// The menus go through the cue devices in the order of their numbers, not the table's load
// order.
std::array<Cue, 10> cuesByNumber() {
  std::array<Cue, 10> cues = kCues;
  std::sort(cues.begin(), cues.end(), [](const Cue& a, const Cue& b) {
    return std::stoi(std::string(a.device.substr(9))) < std::stoi(std::string(b.device.substr(9)));
  });
  return cues;
}

MediaDevice& device(forms::Form& table, std::string_view name) {
  return *table.find<MediaDevice>(std::string(name));
}

}  // namespace

void soundOff(forms::Form& table) {
  for (const Cue& cue : cuesByNumber()) device(table, cue.device).Command("Close");
}

void soundOn(forms::Form& table) {
  for (const Cue& cue : cuesByNumber()) {
    MediaDevice& d = device(table, cue.device);
    d.FileName = cue.file;
    d.Command("Open");
  }
}

void playMelody(MediaDevice& device, std::string_view file) {
  device.Command("Close");
  device.FileName = file;
  device.Command("Open");
  device.Command("Play");
}

}  // namespace sound
