#pragma once

#include <string>
#include <vector>

namespace audio {

// The General MIDI soundfont of the system: the first of the candidates that holds one (by
// default soundfontCandidates(getenv("SDL_SOUNDFONTS"))), or an empty string when none does.
std::string findSoundfont(const std::vector<std::string>& candidates = {});

// The soundfonts a player names in `named` (a list in SDL_mixer's SDL_SOUNDFONTS form, ';' or,
// outside Windows, ':' between paths; may be null), then the usual places on Debian and other
// Unix systems, in the order they are tried.
std::vector<std::string> soundfontCandidates(const char* named);

}  // namespace audio
