#include "platform/audio/sdl_engine.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <mutex>
#include <random>
#include <thread>
#include <tuple>

#include "tests/audio/media_files.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

using media_files::Folder;

// Collects completions from the engine's thread, each with the time the sound had played since
// the handler was attached: a busy machine slows the clock's view of the engine, not the sound's.
struct Completions {
  void attach(audio::SdlEngine& engine) {
    start = engine.framesTaken();
    engine.setCompletionHandler([this, &engine](audio::VoiceId v, std::uint64_t playback) {
      std::lock_guard lock(mutex);
      seen.push_back({v, playback, static_cast<double>(engine.framesTaken() - start) / 44100});
      changed.notify_all();
    });
  }
  bool waitFor(std::size_t count, double seconds) {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, std::chrono::duration<double>(seconds),
                            [&] { return seen.size() >= count; });
  }
  struct Seen {
    audio::VoiceId voice;
    std::uint64_t playback;
    double at;
  };
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<Seen> seen;
  std::uint64_t start = 0;
};

audio::SdlEngine::Options dummyOutput() {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  return {};
}

// Whatever lies in the player's folder under a media name, the engine neither blocks, nor
// aborts, nor sounds it: opening returns at once, and playing starts nothing.
TEST(SdlEngine, FilesThatCannotPlayStaySilentAndNeverBlock) {
  Folder folder;
  const auto wav = media_files::wav(0.2, 440, 0.5);
  const auto mid = media_files::midi(1);
  const std::string fifoWav = folder.file("fifo.wav", {});
  const std::string fifoMid = folder.file("fifo.mid", {});
  fs::remove(fifoWav);
  fs::remove(fifoMid);
  ASSERT_EQ(::mkfifo(fifoWav.c_str(), 0600), 0);
  ASSERT_EQ(::mkfifo(fifoMid.c_str(), 0600), 0);
  const std::string zero = folder.file("zero.mid", {});
  fs::remove(zero);
  fs::create_symlink("/dev/zero", zero);
  const std::string random = folder.file("random.mid", {});
  fs::remove(random);
  fs::create_symlink("/dev/urandom", random);
  // Sparse: a valid header, then gigabytes of nothing.
  const std::string huge = folder.file("huge.wav", media_files::wavAt(44100, 64));
  fs::resize_file(huge, (2ull << 30) + 4096);
  const std::string folderNamedAsACue = folder.file("dir.wav", {});
  fs::remove(folderNamedAsACue);
  fs::create_directory(folderNamedAsACue);
  const struct {
    const char* what;
    std::string path;
  } cases[] = {
      {"missing", "/nonexistent/1.wav"},
      {"empty", folder.file("empty.wav", {})},
      {"cut short in its header", folder.file("cut.wav", {wav.begin(), wav.begin() + 30})},
      {"not audio", folder.file("text.wav", {'h', 'e', 'l', 'l', 'o'})},
      {"a melody that is not MIDI", folder.file("text.mid", {'M', 'T', 'h', 'd', 0, 0})},
      {"a melody cut short", folder.file("cut.mid", {mid.begin(), mid.begin() + 25})},
      {"a kind of media we do not play", folder.file("song.mp3", wav)},
      {"a FIFO as a cue", fifoWav},
      {"a FIFO as a melody", fifoMid},
      {"a link to an endless device", zero},
      {"a link to a random device", random},
      {"a folder", folderNamedAsACue},
      {"a sparse WAV of 2 GiB", huge},
      // 40,000 samples at 1 Hz would be eleven hours, 28 GB once converted.
      {"a valid WAV at 1 Hz", folder.file("slow.wav", media_files::wavAt(1, 40'000))},
      {"a 16-bit WAV at 1 Hz", folder.file("slow16.wav",
                                           [] {
                                             auto b = media_files::wav(0.05, 440, 0.5);
                                             b[24] = 1,
                                             b[25] = b[26] = b[27] = 0;  // the rate: 1 Hz
                                             return b;
                                           }())},
  };
  audio::SdlEngine::Options options;
  options.openDevice = false;
  audio::SdlEngine engine(options);
  std::vector<audio::VoiceId> voices;
  testing::internal::CaptureStderr();
  for (const auto& c : cases) voices.push_back(engine.open(c.path));
  engine.waitUntilReady();
  for (const auto& c : cases) engine.open(c.path);  // said once, not at every opening
  engine.waitUntilReady();
  const std::string said = testing::internal::GetCapturedStderr();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].what);
    EXPECT_EQ(engine.play(voices[i]), 0u);
    // A player who dropped a file in learns why it is silent: one line naming it. Nothing is
    // said of a file that is not there, or of a kind the game never asks for.
    const std::string line = "twentyone: cannot play \"" + cases[i].path + "\": ";
    std::size_t lines = 0;
    for (auto at = said.find(line); at != std::string::npos; at = said.find(line, at + 1)) {
      ++lines;
    }
    const bool quiet = i == 0 || cases[i].path.ends_with(".mp3");
    EXPECT_EQ(lines, quiet ? 0u : 1u) << said;
  }
  std::vector<float> out(2 * 4096, 1.0f);
  engine.render(out.data(), 4096);
  EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float v) { return v == 0; }));

  const auto good = {engine.open(folder.file("good.wav", wav)),
                     engine.open(folder.file("good.mid", mid))};
  engine.waitUntilReady();
  for (auto voice : good) EXPECT_NE(engine.play(voice), 0u);
}

// All the notes of one tick in one go would hold the mixer, and the window with it, for seconds:
// they go out a few at a time, and the melody ends once the last has gone.
TEST(SdlEngine, ATickCrowdedWithNotesIsSpreadOverTheFollowingBuffers) {
  Folder folder;
  audio::SdlEngine::Options options;
  options.openDevice = false;
  audio::SdlEngine engine(options);
  Completions completions;
  const auto melody = engine.open(folder.file("crowd.mid", media_files::chord(3000)));
  engine.waitUntilReady();
  completions.attach(engine);
  ASSERT_NE(engine.play(melody), 0u);
  std::vector<float> out(2 * 512);
  engine.render(out.data(), 512);
  EXPECT_FALSE(completions.waitFor(1, 0.3)) << "every note went out in the first buffer";
  for (int i = 0; i < 20; ++i) engine.render(out.data(), 512);
  EXPECT_TRUE(completions.waitFor(1, 2));
}

TEST(SdlEngine, WithoutASoundfontMelodiesStayClosedAndCuesStillOpen) {
  Folder folder;
  audio::SdlEngine::Options options;
  options.openDevice = false;
  options.soundfonts = {"/nonexistent/none.sf2"};
  audio::SdlEngine engine(options);
  EXPECT_EQ(engine.open(folder.file("a.mid", media_files::midi(1))), audio::kNoVoice);
  EXPECT_NE(engine.open(folder.file("a.wav", media_files::wav(0.1, 440, 0.5))), audio::kNoVoice);
}

TEST(SdlEngine, ACueAndAMelodyPlayToTheirEndAndCompleteOnceOnTime) {
  Folder folder;
  audio::SdlEngine engine(dummyOutput());
  Completions completions;
  const auto cue = engine.open(folder.file("cue.wav", media_files::wav(0.3, 440, 0.5)));
  const auto melody = engine.open(folder.file("tune.mid", media_files::midi(1)));  // 0.5 s
  ASSERT_NE(cue, audio::kNoVoice);
  ASSERT_NE(melody, audio::kNoVoice);
  engine.waitUntilReady();
  completions.attach(engine);
  const auto cuePlayback = engine.play(cue);
  const auto melodyPlayback = engine.play(melody);
  ASSERT_TRUE(completions.waitFor(2, 5));
  // Nothing more comes once both have ended.
  EXPECT_FALSE(completions.waitFor(3, 0.5));
  ASSERT_EQ(completions.seen.size(), 2u);
  EXPECT_EQ(completions.seen[0].voice, cue);
  EXPECT_EQ(completions.seen[0].playback, cuePlayback);
  EXPECT_NEAR(completions.seen[0].at, 0.3, 0.15);
  EXPECT_EQ(completions.seen[1].voice, melody);
  EXPECT_EQ(completions.seen[1].playback, melodyPlayback);
  // The end of the last note, not the synthesiser's dying tail.
  EXPECT_NEAR(completions.seen[1].at, 0.5, 0.15);
  // A device at its end sounds nothing more.
  EXPECT_EQ(engine.play(cue), 0u);
}

TEST(SdlEngine, PlaybacksCutShortByRewindOrCloseRaiseNoCompletion) {
  Folder folder;
  audio::SdlEngine engine(dummyOutput());
  Completions completions;
  const auto cue = engine.open(folder.file("cue.wav", media_files::wav(0.3, 440, 0.5)));
  const auto melody = engine.open(folder.file("tune.mid", media_files::midi(1)));
  engine.waitUntilReady();
  completions.attach(engine);
  engine.play(cue);
  engine.play(melody);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  engine.rewind(cue);
  engine.close(melody);
  EXPECT_FALSE(completions.waitFor(1, 1.0));
  // A rewound cue plays again from its start.
  EXPECT_NE(engine.play(cue), 0u);
  EXPECT_TRUE(completions.waitFor(1, 2));
}

// The game holds the device and the soundfont back until its first window shows; what was asked
// for meanwhile plays once they open, and an engine never started still ends cleanly.
TEST(SdlEngine, AnEngineThatWaitsForItsStartPlaysWhatWasAskedMeanwhile) {
  Folder folder;
  auto options = dummyOutput();
  options.startAtOnce = false;
  {
    audio::SdlEngine neverStarted(options);
    EXPECT_NE(neverStarted.open(folder.file("tune.mid", media_files::midi(1))), audio::kNoVoice);
  }
  audio::SdlEngine engine(options);
  Completions completions;
  completions.attach(engine);
  const auto melody = engine.open(folder.file("tune.mid", media_files::midi(1)));  // 0.5 s
  ASSERT_NE(engine.play(melody), 0u);
  EXPECT_FALSE(completions.waitFor(1, 1.0)) << "it played before it was started";
  engine.start();
  ASSERT_TRUE(completions.waitFor(1, 5));
  EXPECT_NEAR(completions.seen[0].at, 0.5, 0.15) << "the melody did not play whole after the start";
}

TEST(SdlEngine, WithoutAnAudioDeviceAMelodyStillEndsOnTime) {
  ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  Folder folder;
  audio::SdlEngine engine;
  Completions completions;
  const auto melody = engine.open(folder.file("tune.mid", media_files::midi(1)));
  engine.waitUntilReady();
  completions.attach(engine);
  engine.play(melody);
  ASSERT_TRUE(completions.waitFor(1, 5));
  EXPECT_NEAR(completions.seen[0].at, 0.5, 0.2);
}

TEST(SdlEngine, AFileThatVanishesOnceLoadedStillPlaysAndTheStreamPausesAfterwards) {
  Folder folder;
  audio::SdlEngine engine(dummyOutput());
  Completions completions;
  const std::string path = folder.file("cue.wav", media_files::wav(0.1, 440, 0.5));
  const auto cue = engine.open(path);
  engine.waitUntilReady();  // read once loaded, never streamed from the disk
  fs::remove(path);
  completions.attach(engine);
  engine.play(cue);
  ASSERT_TRUE(completions.waitFor(1, 3));
  const auto deadline = Clock::now() + std::chrono::seconds(2);
  while (!engine.outputPaused() && Clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(engine.outputPaused());
}

// SDL's audio threads, by their names: one runs while a device is open, even a paused one.
int sdlAudioThreads() {
  int count = 0;
  std::error_code ec;
  for (const auto& task : fs::directory_iterator("/proc/self/task", ec)) {
    std::ifstream comm(task.path() / "comm");
    std::string name;
    if (std::getline(comm, name) && name.rfind("SDLAudio", 0) == 0) ++count;
  }
  return count;
}

// A silent stream is closed, so that nothing wakes at a quiet table; the next sound opens it
// again, and it plays and completes as the first did.
TEST(SdlEngine, ASilentStreamClosesAndOpensAgainForTheNextSound) {
  if (!fs::exists("/proc/self/task")) GTEST_SKIP() << "no /proc to see SDL's threads in";
  Folder folder;
  auto options = dummyOutput();
  options.closeWhenSilentFor = std::chrono::milliseconds(200);
  audio::SdlEngine engine(options);
  Completions completions;
  const auto cue = engine.open(folder.file("cue.wav", media_files::wav(0.1, 440, 0.5)));
  engine.waitUntilReady();
  completions.attach(engine);
  for (std::size_t round = 1; round <= 3; ++round) {
    engine.rewind(cue);
    ASSERT_NE(engine.play(cue), 0u);
    ASSERT_TRUE(completions.waitFor(round, 3)) << "round " << round;
    const auto deadline = Clock::now() + std::chrono::seconds(3);
    while (sdlAudioThreads() > 0 && Clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(sdlAudioThreads(), 0) << "the silent stream stayed open, round " << round;
    EXPECT_TRUE(engine.outputPaused());
  }
}

TEST(SdlEngine, TwoCuesSoundingTogetherAreMixed) {
  Folder folder;
  const std::string a = folder.file("a.wav", media_files::wav(0.1, 440, 0.3));
  const std::string b = folder.file("b.wav", media_files::wav(0.1, 660, 0.2));
  auto renderOf = [](std::vector<std::string> files) {
    audio::SdlEngine::Options options;
    options.openDevice = false;
    audio::SdlEngine engine(options);
    std::vector<audio::VoiceId> voices;
    for (const auto& f : files) voices.push_back(engine.open(f));
    engine.waitUntilReady();
    for (auto voice : voices) engine.play(voice);
    std::vector<float> out(2 * 2048);
    engine.render(out.data(), 2048);
    return out;
  };
  const auto alone1 = renderOf({a});
  const auto alone2 = renderOf({b});
  const auto both = renderOf({a, b});
  double energy = 0;
  for (std::size_t i = 0; i < both.size(); ++i) {
    ASSERT_NEAR(both[i], alone1[i] + alone2[i], 1e-6) << "sample " << i;
    energy += both[i] * both[i];
  }
  EXPECT_GT(energy, 10.0);  // it really sounds
}

// Melodies are synthesised ahead in batches: the sound must not depend on the batch or on the
// buffers it is played out through, and a melody closed mid-batch stops at once (only the
// effects' echo rings on, as it does without batches).
TEST(SdlEngine, AMelodySoundsTheSameWhateverItsBatchAndStopsAtOnceWhenClosed) {
  Folder folder;
  constexpr int kCut = 8000;  // inside a batch of each size below
  const std::string tune = folder.file("tune.mid", media_files::midi(1));
  const std::string other = folder.file("other.mid", media_files::midi(2));
  auto renderOf = [&](int batchFrames, int bufferFrames, bool openAnother = false) {
    audio::SdlEngine::Options options;
    options.openDevice = false;
    options.melodyBatchFrames = batchFrames;
    audio::SdlEngine engine(options);
    const auto melody = engine.open(tune);
    engine.waitUntilReady();
    engine.play(melody);
    std::vector<float> out(2 * kCut);
    for (int at = 0; at < kCut; at += bufferFrames) {
      if (openAnother && at == 2 * bufferFrames) {
        engine.open(other);
        engine.waitUntilReady();
      }
      engine.render(out.data() + 2 * at, std::min(bufferFrames, kCut - at));
    }
    engine.close(melody);
    out.resize(2 * (kCut + 512));
    engine.render(out.data() + 2 * kCut, 512);
    return out;
  };
  auto energyAfterClose = [](const std::vector<float>& out) {
    double e = 0;
    for (std::size_t i = 2 * kCut; i < out.size(); ++i) e += out[i] * out[i];
    return e;
  };
  const auto reference = renderOf(64, 64);
  double energy = 0;
  for (float v : reference) energy += v * v;
  ASSERT_GT(energy, 1.0) << "the melody does not sound";
  for (auto [batch, buffer, openAnother] : {std::tuple{2048, 512, false},
                                            {2048, 300, false},
                                            {1000, 4096, false},
                                            {4096, 512, false},
                                            {2048, 512, true}}) {
    SCOPED_TRACE(testing::Message() << "batch " << batch << ", buffer " << buffer
                                    << (openAnother ? ", another melody opened meanwhile" : ""));
    const auto out = renderOf(batch, buffer, openAnother);
    ASSERT_EQ(out.size(), reference.size());
    for (std::size_t i = 0; i < 2 * kCut; ++i) ASSERT_EQ(out[i], reference[i]) << "sample " << i;
    // A batch that ends past the cut has moved the echo on a little; the melody itself is gone.
    EXPECT_LT(energyAfterClose(out), 2 * energyAfterClose(reference) + 1e-3);
  }
}

}  // namespace

namespace {

double energyOf(const std::vector<float>& out) {
  double e = 0;
  for (float v : out) e += double(v) * v;
  return e;
}

// Renders an engine without a device, a buffer at a time, until `count` completions have come
// or `seconds` of sound have played; returns what it played.
std::vector<float> renderUntil(audio::SdlEngine& engine, Completions& completions,
                               std::size_t count, double seconds) {
  std::vector<float> out;
  std::vector<float> buffer(2 * 512);
  for (int i = 0; i < seconds * 44100 / 512; ++i) {
    engine.render(buffer.data(), 512);
    out.insert(out.end(), buffer.begin(), buffer.end());
    if (completions.waitFor(count, 0.002)) break;
  }
  return out;
}

// A soundfont may take seconds to load (an SF3 decompresses its samples): cues play meanwhile,
// and a melody asked for meanwhile waits for it, then plays whole.
TEST(SdlEngine, CuesPlayWhileTheSoundfontLoadsAndMelodiesWaitForIt) {
  Folder folder;
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  audio::SdlEngine::Options options;
  options.openDevice = false;
  options.beforeSoundfontLoads = [released] { released.wait(); };
  audio::SdlEngine engine(options);
  Completions completions;
  completions.attach(engine);
  const auto cue = engine.open(folder.file("cue.wav", media_files::wav(0.1, 440, 0.5)));
  const auto melody = engine.open(folder.file("tune.mid", media_files::midi(1)));  // 0.5 s
  ASSERT_NE(engine.play(cue), 0u);
  ASSERT_NE(engine.play(melody), 0u);
  const auto cueHeard = renderUntil(engine, completions, 1, 3);
  ASSERT_EQ(completions.seen.size(), 1u) << "the cue waited for the soundfont";
  EXPECT_EQ(completions.seen[0].voice, cue);
  EXPECT_GT(energyOf(cueHeard), 10.0);
  const double releasedAt = double(engine.framesTaken()) / 44100;
  release.set_value();
  engine.waitUntilReady();
  const auto melodyHeard = renderUntil(engine, completions, 2, 3);
  ASSERT_EQ(completions.seen.size(), 2u);
  EXPECT_EQ(completions.seen[1].voice, melody);
  EXPECT_NEAR(completions.seen[1].at - releasedAt, 0.5, 0.15) << "the melody did not play whole";
  EXPECT_GT(energyOf(melodyHeard), 1.0);
}

// The soundfont is the player's system's, and may change under the game: removed with its
// package, cut short, replaced, or broken from the start. At most the instruments not yet read
// fall silent; a soundfont that will not load gives way to the next; the melody always ends.
TEST(SdlEngine, ASoundfontRemovedCutReplacedOrBrokenCostsAtMostSilence) {
  const fs::path original = "/usr/share/sounds/sf2/TimGM6mb.sf2";
  if (!fs::exists(original)) GTEST_SKIP() << "no TimGM6mb soundfont to copy";
  const auto overwrite = [](const fs::path& sf, std::size_t at, std::size_t count) {
    std::fstream f(sf, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(static_cast<std::streamoff>(at));
    std::mt19937 random(7);
    for (std::size_t i = 0; i < count; ++i) f.put(static_cast<char>(random()));
  };
  using Change = std::function<void(const fs::path&)>;
  const Change nothing = [](const fs::path&) {};
  const struct {
    const char* what;
    Change before;  // the engine starts
    Change during;  // the game, once the soundfont has loaded
    bool sounds;    // the melody is heard, not only ended
    bool refused;   // the player is told the soundfont will not do, and the next one plays
  } cases[] = {
      {"removed mid-game", nothing, [](const fs::path& sf) { fs::remove(sf); }, true, false},
      {"cut short mid-game", nothing, [](const fs::path& sf) { fs::resize_file(sf, 64 << 10); },
       false, false},
      {"replaced by rename mid-game", nothing,
       [](const fs::path& sf) {
         std::ofstream(sf.string() + ".new") << "not a soundfont";
         fs::rename(sf.string() + ".new", sf);
       },
       true, false},
      {"cut short", [](const fs::path& sf) { fs::resize_file(sf, 2000); }, nothing, true, true},
      {"random bytes", [&](const fs::path& sf) { overwrite(sf, 0, 64 << 10); }, nothing, true,
       true},
      {"garbled chunks", [&](const fs::path& sf) { overwrite(sf, 12, 200); }, nothing, true, true},
      // Root reads it all the same.
      {"unreadable", [](const fs::path& sf) { fs::permissions(sf, fs::perms::none); }, nothing,
       true, ::geteuid() != 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Folder folder;
    const fs::path sf = folder.path() / "player.sf2";
    fs::copy_file(original, sf);
    c.before(sf);
    audio::SdlEngine::Options options;
    options.openDevice = false;
    options.soundfonts = {sf.string(), original.string()};
    testing::internal::CaptureStderr();
    {
      audio::SdlEngine engine(options);
      engine.waitUntilReady();
      c.during(sf);
      Completions completions;
      completions.attach(engine);
      // Violins: an instrument the soundfont's samples are read for only now.
      const auto melody = engine.open(folder.file("tune.mid", media_files::midi(2, 40)));
      engine.waitUntilReady();
      ASSERT_NE(engine.play(melody), 0u);
      const auto heard = renderUntil(engine, completions, 1, 5);
      ASSERT_EQ(completions.seen.size(), 1u) << "the melody never ended";
      if (c.sounds) {
        EXPECT_GT(energyOf(heard), 1.0);
      }
    }
    const std::string said = testing::internal::GetCapturedStderr();
    const bool told =
        said.find("cannot use the soundfont \"" + sf.string() + "\"") != std::string::npos;
    EXPECT_EQ(told, c.refused) << said;
  }
}

}  // namespace

namespace {

// A player's own song may be far louder than ours: chords at full force on every channel, on
// each soundfont installed of the three a Debian machine offers. The mix meets full scale and
// goes no further.
TEST(SdlEngine, ALoudSongNeverGoesBeyondFullScale) {
  std::vector<std::uint8_t> track;
  for (std::uint8_t channel = 0; channel < 16; ++channel) {
    if (channel == 9) continue;                                                         // drums
    media_files::append(track, {0x00, static_cast<std::uint8_t>(0xC0 | channel), 48});  // strings
    for (std::uint8_t note = 36; note <= 84; note += 3) {
      media_files::append(track, {0x00, static_cast<std::uint8_t>(0x90 | channel), note, 127});
    }
  }
  media_files::append(track, {0x83, 0x60, 0x80, 36, 0, 0x00, 0xFF, 0x2F, 0x00});  // 480 ticks on
  Folder folder;
  const std::string song = folder.file("loud.mid", media_files::smf(480, track));
  int tried = 0;
  for (const char* soundfont :
       {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/FluidR3_GM.sf2",
        "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"}) {
    if (!fs::exists(soundfont)) continue;
    SCOPED_TRACE(soundfont);
    ++tried;
    audio::SdlEngine::Options options;
    options.openDevice = false;
    options.soundfonts = {soundfont};
    audio::SdlEngine engine(options);
    Completions completions;
    completions.attach(engine);
    const auto melody = engine.open(song);
    engine.waitUntilReady();
    ASSERT_NE(engine.play(melody), 0u);
    const auto heard = renderUntil(engine, completions, 1, 3);
    float peak = 0;
    for (float v : heard) peak = std::max(peak, std::fabs(v));
    EXPECT_LE(peak, 1.0f);
    EXPECT_GT(peak, 0.9f) << "not loud enough to show anything";
  }
  if (tried == 0) GTEST_SKIP() << "none of the three soundfonts is installed";
}

}  // namespace
