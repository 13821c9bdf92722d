#pragma once

#include <string>
#include <vector>

namespace audio {

// The General MIDI soundfont of the system: the first of the usual places that holds one, or an
// empty string when none does.
std::string findSoundfont(const std::vector<std::string>& candidates = {});

// The usual places on Debian and other Unix systems, in the order they are tried.
const std::vector<std::string>& defaultSoundfontPaths();

}  // namespace audio
