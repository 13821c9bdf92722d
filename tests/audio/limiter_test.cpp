#include "platform/audio/limiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// Stereo frames of a 440 Hz tone at an amplitude, for a number of seconds at 44.1 kHz.
std::vector<float> tone(double amplitude, double seconds) {
  std::vector<float> out(2 * static_cast<std::size_t>(seconds * 44100));
  for (std::size_t i = 0; i < out.size() / 2; ++i) {
    out[2 * i] = out[2 * i + 1] =
        static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * 440 * i / 44100.0));
  }
  return out;
}

float peak(const std::vector<float>& v, std::size_t from = 0) {
  float p = 0;
  for (std::size_t i = from; i < v.size(); ++i) p = std::max(p, std::fabs(v[i]));
  return p;
}

// A loud soundfont's chord, or every cue at once, would clip: nothing leaves beyond the ceiling,
// what stays below it is untouched, and after a loud moment the sound comes back to full level.
TEST(Limiter, NothingLeavesBeyondFullScaleAndQuietSoundIsUntouched) {
  for (double amplitude : {0.5, 0.97, 1.47, 3.0, 10.0}) {
    SCOPED_TRACE(amplitude);
    audio::Limiter limiter(44100);
    auto loud = tone(amplitude, 0.2);
    const auto before = loud;
    limiter.process(loud.data(), static_cast<int>(loud.size() / 2));
    EXPECT_LE(peak(loud), 1.0f);
    if (amplitude < audio::Limiter::kCeiling) {
      EXPECT_EQ(loud, before);
    }
    // Half a second of quiet later, the level is back.
    auto after = tone(0.5, 1.0);
    limiter.process(after.data(), static_cast<int>(after.size() / 2));
    EXPECT_NEAR(peak(after, after.size() / 2), 0.5, 0.005);
  }
}

}  // namespace
