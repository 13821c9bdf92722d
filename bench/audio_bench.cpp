// What the audio engine costs: the mixer's time per second of sound with ten cues and one
// melody sounding, and the memory the engine adds with one and with two melodies playing.

#include <benchmark/benchmark.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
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

// What a soundfont costs at the start: the time to the end of a cue played at once (the device
// opens without waiting for the soundfont), the time until melodies can sound, and the memory
// once the table's melody has played. Each soundfont is measured where it is installed.
const char* kSoundfonts[] = {"/usr/share/sounds/sf2/TimGM6mb.sf2",
                             "/usr/share/sounds/sf2/FluidR3_GM.sf2",
                             "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"};

void SoundfontAtTheStart(benchmark::State& state) {
  const char* soundfont = kSoundfonts[state.range(0)];
  state.SetLabel(soundfont);
  if (!std::ifstream(soundfont)) {
    state.SkipWithError("not installed");
    return;
  }
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  const double before = residentMb();
  for (auto _ : state) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    std::mutex mutex;
    std::condition_variable ended;
    bool cueEnded = false;
    audio::SdlEngine::Options options;
    options.soundfonts = {soundfont};
    audio::SdlEngine engine(options);
    engine.setCompletionHandler([&](audio::VoiceId, std::uint64_t) {
      std::lock_guard lock(mutex);
      cueEnded = true;
      ended.notify_all();
    });
    engine.play(engine.open(kMedia + "/1.wav"));
    {
      std::unique_lock lock(mutex);
      ended.wait(lock, [&] { return cueEnded; });
    }
    const auto cue = Clock::now();
    engine.waitUntilReady();
    const auto melodies = Clock::now();
    engine.setCompletionHandler(nullptr);
    engine.play(engine.open(kMedia + "/1.mid"));
    std::this_thread::sleep_for(std::chrono::seconds(3));
    const auto ms = [&](Clock::time_point t) {
      return std::chrono::duration<double, std::milli>(t - start).count();
    };
    state.counters["first_cue_ended_ms"] = ms(cue);
    state.counters["melodies_ready_ms"] = ms(melodies);
    state.counters["resident_MB"] = residentMb() - before;
  }
}
BENCHMARK(SoundfontAtTheStart)->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
