#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace audio {

// Sampled sound converted once to the mixer's rate: interleaved stereo, 16 bits, which is what
// a cue holds and half the memory of the mixer's floats.
struct Pcm {
  std::vector<std::int16_t> samples;
  std::size_t frames() const { return samples.size() / 2; }
};

// The largest WAV file read: six minutes of CD-quality stereo. The game's cues last a second or
// two; a player's own may be longer, but a file beyond this is no sound cue.
inline constexpr std::size_t kMaxWavFileBytes = 64u << 20;
// The longest a cue may last once converted: two minutes, about 21 MB of samples, so that even
// ten such cues of a player's own fit in memory. A WAV that would decode longer is refused before
// anything is converted (a valid header at 1 Hz asks for hours).
inline constexpr double kMaxWavSeconds = 120;

// Nothing for a file that is empty, cut short, too long or not a WAVE file SDL can convert; then
// `why` (if given) says which, in words for the player.
std::shared_ptr<const Pcm> decodeWav(std::vector<std::uint8_t> bytes, int sampleRate,
                                     std::string* why = nullptr);

}  // namespace audio
