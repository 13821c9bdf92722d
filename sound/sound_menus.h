#pragma once

#include <array>
#include <string_view>

namespace forms {
class Form;
}

namespace sound {

class MediaDevice;

// The Music menu's items and their melodies: the captions run the other way from the files.
struct MusicItem {
  std::string_view item;
  std::string_view file;
};
inline constexpr std::array<MusicItem, 3> kMusicItems{{
    {"Mus1", "3.mid"},
    {"Mus2", "2.mid"},
    {"Mus3", "1.mid"},
}};

// Sound "Off": closes every cue device of the table; the music plays on.
void soundOff(forms::Form& table);
// Sound "On": opens every cue device on its file again, without closing it first.
void soundOn(forms::Form& table);
// Stops what the device plays and starts the melody from its beginning.
void playMelody(MediaDevice& device, std::string_view file);

}  // namespace sound
