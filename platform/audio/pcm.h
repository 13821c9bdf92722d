#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace audio {

// Sampled sound converted once to the mixer's format: interleaved stereo floats.
struct Pcm {
  std::vector<float> samples;
  std::size_t frames() const { return samples.size() / 2; }
};

// Nothing for a file that is missing, empty, cut short or not a WAVE file SDL can convert.
std::shared_ptr<const Pcm> loadWav(const std::string& path, int sampleRate);

}  // namespace audio
