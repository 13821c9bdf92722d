// What the audio engine costs: the mixer's time per second of sound with ten cues and one
// melody sounding, and the memory the engine adds with one and with two melodies playing.

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "platform/audio/sdl_engine.h"

namespace {

const std::string kMedia = TWENTYONE_MEDIA_DIR;
const char* kCues[] = {"1.wav", "3.wav", "5.wav",  "6.wav",  "7.wav",
                       "8.wav", "9.wav", "10.wav", "11.wav", "12.wav"};
constexpr int kRate = 44100;
constexpr int kBlock = 512;

// Measured with the soundfont a fresh Debian machine gets from our package list.
audio::SdlEngine::Options offline() {
  audio::SdlEngine::Options options;
  options.openDevice = false;
  options.soundfonts = {"/usr/share/sounds/sf2/TimGM6mb.sf2"};
  return options;
}

double residentMb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  }
  return 0;
}

// Registered first, so the process has not grown yet.
void MemoryWithOneAndTwoMelodies(benchmark::State& state) {
  const double before = residentMb();
  for (auto _ : state) {
    audio::SdlEngine engine(offline());
    engine.waitUntilReady();
    for (const char* cue : kCues) engine.open(kMedia + "/" + cue);
    std::vector<float> out(2 * kBlock);
    auto playFor = [&](int blocks) {
      for (int i = 0; i < blocks; ++i) engine.render(out.data(), kBlock);
    };
    engine.play(engine.open(kMedia + "/1.mid"));
    playFor(2000);  // 23 s of sound
    state.counters["one_melody_MB"] = residentMb() - before;
    engine.play(engine.open(kMedia + "/2.mid"));
    playFor(2000);
    state.counters["two_melodies_MB"] = residentMb() - before;
  }
}
BENCHMARK(MemoryWithOneAndTwoMelodies)->Iterations(1)->Unit(benchmark::kMillisecond);

void MixTenCuesAndAMelody(benchmark::State& state) {
  audio::SdlEngine engine(offline());
  engine.waitUntilReady();
  std::vector<audio::VoiceId> cues;
  for (const char* cue : kCues) cues.push_back(engine.open(kMedia + "/" + cue));
  const auto melody = engine.open(kMedia + "/1.mid");
  engine.play(melody);
  std::vector<float> out(2 * kBlock);
  double seconds = 0;
  long blocks = 0;
  for (auto _ : state) {
    // Every cue sounds all the time: each starts again before the shortest has ended.
    if (blocks++ % 8 == 0) {
      state.PauseTiming();
      for (auto cue : cues) {
        engine.rewind(cue);
        engine.play(cue);
      }
      state.ResumeTiming();
    }
    const auto start = std::chrono::steady_clock::now();
    engine.render(out.data(), kBlock);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    benchmark::DoNotOptimize(out.data());
  }
  const double audioSeconds = static_cast<double>(blocks) * kBlock / kRate;
  state.counters["core_percent"] = 100.0 * seconds / audioSeconds;
}
BENCHMARK(MixTenCuesAndAMelody)->Unit(benchmark::kMicrosecond)->Iterations(20000);

}  // namespace

BENCHMARK_MAIN();
