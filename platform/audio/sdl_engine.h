#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_engine.h"

namespace audio {

// The real engine: one SDL output stream, WAV files converted once when loaded, MIDI sequenced by
// our own reader into one shared FluidSynth synthesiser (a block of sixteen channels for each
// melody), everything mixed in the audio callback. The device is opened on a thread of the
// engine's own, so it never holds up the first window, and the soundfont on another, so that
// cues never wait for it; melodies asked for meanwhile start once it has loaded. Without an
// audio device the engine plays into SDL's dummy driver, so melodies still end on time.
class SdlEngine final : public AudioEngine {
 public:
  struct Options {
    std::vector<std::string> soundfonts;  // empty: the usual places
    int sampleRate = 44100;
    int bufferFrames = 512;
    // Melodies are synthesised this many frames at a time and played out over the next buffers:
    // the synthesiser then wakes a quarter as often and costs about a tenth less, while cues keep
    // the short buffer's quick answer. A melody may start, and report its end, up to this much
    // away from the sound (46 ms at 44.1 kHz); one closed or rewound stops at once.
    int melodyBatchFrames = 2048;
    std::string applicationName = "Twenty-One";
    bool openDevice = true;  // false: no output at all; render() drives the mixer
    // false: the device and the soundfont wait for start(), so that opening them does not
    // compete with the first window for the processor. Files may be opened and played before.
    bool startAtOnce = true;
    // SDL keeps a paused stream's thread waking for every buffer, so a stream silent this long
    // is closed, and opened again for the next sound: a quiet table then costs nothing, while
    // cues a few seconds apart never wait for the device.
    std::chrono::milliseconds closeWhenSilentFor{3000};
    // Tests: runs on the soundfont's loading thread before each soundfont loads, to hold it back.
    std::function<void()> beforeSoundfontLoads;
  };

  explicit SdlEngine(Options options);
  SdlEngine();
  ~SdlEngine() override;

  void setCompletionHandler(Completion handler) override;
  VoiceId open(const std::string& path) override;
  std::uint64_t play(VoiceId voice) override;
  void rewind(VoiceId voice) override;
  void close(VoiceId voice) override;

  // Opens the device and the soundfont, when the options asked to wait for it.
  void start();
  // Blocks until the device, the soundfont and every file opened so far are ready (tests and
  // benchmarks).
  void waitUntilReady();
  // Mixes interleaved stereo frames as the audio callback does; for an engine without a device.
  void render(float* out, int frames);
  // True while the output stream is paused, or closed, because nothing sounds.
  bool outputPaused() const;
  // The frames mixed so far: the time the sound has played, which tests measure by rather than
  // by a clock that a busy machine slows.
  std::uint64_t framesTaken() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace audio
