#pragma once

#include <functional>
#include <string_view>

namespace sound {

class MediaDevice;

// The table's cue device of a cue number.
using CueDevices = std::function<MediaDevice&(int number)>;

// Sound "Off": closes every cue device of the table; the music plays on.
void soundOff(const CueDevices& cues);
// Sound "On": opens every cue device on its file again, without closing it first.
void soundOn(const CueDevices& cues);
// Opens the file on the device and plays it, without closing the device first.
void startMelody(MediaDevice& device, std::string_view file);
// Stops what the device plays and starts the melody from its beginning.
void playMelody(MediaDevice& device, std::string_view file);

}  // namespace sound
