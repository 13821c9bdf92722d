#include "platform/audio/pcm.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/audio/media_files.h"

namespace {

// The mean power of a stretch of the left channel, as a fraction of full scale.
double rms(const audio::Pcm& pcm, std::size_t from, std::size_t frames) {
  double sum = 0;
  for (std::size_t i = from; i < from + frames; ++i) {
    const double v = pcm.samples[2 * i] / 32768.0;
    sum += v * v;
  }
  return std::sqrt(sum / static_cast<double>(frames));
}

// Every shape a player's own cue may come in decodes whole: every channel count (SDL takes only
// whole frames), every sample width, rates far below and above the mixer's (the resampler must
// give up its last milliseconds), files below and above the converter's 64 KiB pieces.
TEST(Pcm, EveryShapeOfWavDecodesToItsWholeLengthWithSoundToTheEnd) {
  const struct {
    unsigned bits;
    bool isFloat;
  } widths[] = {{8, false}, {16, false}, {24, false}, {32, false}, {32, true}};
  for (unsigned channels : {1u, 2u, 3u, 6u}) {
    for (const auto& width : widths) {
      for (unsigned rate : {8000u, 11025u, 22050u, 44100u, 96000u}) {
        const unsigned block = channels * width.bits / 8;
        for (unsigned frames : {rate / 5, (80u << 10) / block}) {  // 0.2 s, and over 64 KiB
          const std::string shape =
              std::to_string(channels) + " channels, " + std::to_string(width.bits) +
              (width.isFloat ? "-bit float" : "-bit") + ", " + std::to_string(rate) + " Hz, " +
              std::to_string(frames) + " frames";
          SCOPED_TRACE(shape);
          std::string why;
          const auto pcm = audio::decodeWav(
              media_files::wavShape(channels, width.bits, width.isFloat, rate, frames), 44100,
              &why);
          ASSERT_TRUE(pcm) << why;
          const auto expected = static_cast<std::size_t>(std::llround(frames * 44100.0 / rate));
          EXPECT_NEAR(static_cast<double>(pcm->frames()), static_cast<double>(expected), 1.0);
          // A half-scale sine has a power of 0.35; its last 10 ms are there too.
          EXPECT_NEAR(rms(*pcm, 0, pcm->frames()), 0.35, 0.03);
          EXPECT_GT(rms(*pcm, pcm->frames() - 441, 441), 0.3);
        }
      }
    }
  }
}

// What a player's file cannot be is said in words, for the one line the game writes about it.
TEST(Pcm, AFileThatCannotDecodeSaysWhy) {
  auto float64 = media_files::wavShape(1, 32, true, 44100, 1000);
  float64[34] = 64;  // 64-bit float, which SDL does not read
  auto gsm = media_files::wavShape(1, 16, false, 44100, 1000);
  gsm[20] = 0x31;  // GSM 6.10
  const struct {
    const char* what;
    std::vector<std::uint8_t> bytes;
    const char* said;
  } cases[] = {
      {"empty", {}, "it is empty"},
      {"64-bit float", float64, "SDL cannot read it: "},
      {"GSM", gsm, "SDL cannot read it: "},
      {"text", {'h', 'e', 'l', 'l', 'o'}, "SDL cannot read it: "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string why;
    EXPECT_FALSE(audio::decodeWav(c.bytes, 44100, &why));
    EXPECT_EQ(why.rfind(c.said, 0), 0u) << why;
    EXPECT_NE(why, "SDL cannot read it: ") << "SDL gave no reason";
  }
}

}  // namespace
