#pragma once

#include <algorithm>
#include <cmath>

namespace audio {

// Keeps the mix of cues and melodies within full scale. A loud soundfont's chord, or a cue over
// a melody, is turned down at once for that moment and comes back over a tenth of a second;
// anything below the ceiling passes untouched.
class Limiter {
 public:
  static constexpr float kCeiling = 0.98f;

  explicit Limiter(int sampleRate)
      : recovery_(1.0f - std::exp(-1.0f / (0.1f * static_cast<float>(sampleRate)))) {}

  // Interleaved stereo, in place.
  void process(float* stereo, int frames) {
    for (int i = 0; i < frames; ++i) {
      float& left = stereo[2 * i];
      float& right = stereo[2 * i + 1];
      gain_ += (1.0f - gain_) * recovery_;
      const float peak = std::max(std::fabs(left), std::fabs(right));
      if (peak * gain_ > kCeiling) gain_ = kCeiling / peak;
      left *= gain_;
      right *= gain_;
    }
  }

 private:
  float recovery_;
  float gain_ = 1.0f;
};

}  // namespace audio
