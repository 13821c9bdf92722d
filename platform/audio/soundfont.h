#pragma once

#include <string>
#include <vector>

namespace audio {

// The soundfont a Windows build ships beside the program (Debian's name for the system's
// default General MIDI set).
inline constexpr const char* kShippedSoundfont = "default-GM.sf2";

// The General MIDI soundfonts of the system to try, in order: every candidate that holds a
// file (by default soundfontCandidates(SDL_SOUNDFONTS from the environment)). The engine takes
// the first that loads. Candidates are UTF-8 on Windows.
std::vector<std::string> soundfontsToTry(const std::vector<std::string>& candidates = {});

// The soundfonts a player names in `named` (a list in SDL_mixer's SDL_SOUNDFONTS form, ';' or,
// outside Windows, ':' between paths; may be null), then the usual places, in the order they are
// tried: on Debian and other Unix systems the system's soundfont folders; on Windows the
// program's folder, then Windows' own General MIDI set.
std::vector<std::string> soundfontCandidates(const char* named);

}  // namespace audio
