#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// Opens bytes as a media file of the given kind (".wav" or ".mid") in the real engine, without
// an output device, and plays them: rendering, rewinding, playing again and closing.
void playMediaInput(const std::uint8_t* data, std::size_t size, const std::string& suffix);

}  // namespace fuzz
