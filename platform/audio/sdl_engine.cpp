#include "platform/audio/sdl_engine.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <mutex>
#include <new>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include "platform/audio/held_soundfont.h"
#include "platform/audio/limiter.h"
#include "platform/audio/media_file.h"
#include "platform/audio/midi_song.h"
#include "platform/audio/pcm.h"
#include "platform/audio/sequencer.h"
#include "platform/audio/sound_libraries.h"
#include "platform/audio/soundfont.h"

namespace audio {

namespace {

constexpr int kSlots = 32;
constexpr float kSynthGain = 0.4f;  // melodies sit level with the cues

constexpr float kFromSample = 1.0f / 32768;  // a 16-bit sample to the mixer's float

enum class Kind { Wav, Midi };

bool endsWith(const std::string& s, const char* suffix) {
  const std::size_t n = std::strlen(suffix);
  if (s.size() < n) return false;
  for (std::size_t i = 0; i < n; ++i) {
    if (std::tolower(static_cast<unsigned char>(s[s.size() - n + i])) != suffix[i]) return false;
  }
  return true;
}

}  // namespace

// The melodies' synthesiser: FluidSynth, through the functions opened at run time.
class FluidSynthesiser final : public Synthesiser {
 public:
  FluidSynthesiser(const SoundLibraries& libs, fluid_synth_t* synth) : libs_(libs), s_(synth) {}

  void send(int channel, const MidiSong::Event& e) override {
    switch (e.status & 0xF0) {
      case 0x80:
        libs_.fluid_synth_noteoff(s_, channel, e.data1);
        break;
      case 0x90:
        libs_.fluid_synth_noteon(s_, channel, e.data1, e.data2);
        break;
      case 0xA0:
        libs_.fluid_synth_key_pressure(s_, channel, e.data1, e.data2);
        break;
      case 0xB0:
        libs_.fluid_synth_cc(s_, channel, e.data1, e.data2);
        break;
      case 0xC0:
        libs_.fluid_synth_program_change(s_, channel, e.data1);
        break;
      case 0xD0:
        libs_.fluid_synth_channel_pressure(s_, channel, e.data1);
        break;
      case 0xE0:
        libs_.fluid_synth_pitch_bend(s_, channel, e.data1 | (e.data2 << 7));
        break;
    }
  }

  void reset(int channel) override {
    libs_.fluid_synth_all_sounds_off(s_, channel);
    libs_.fluid_synth_cc(s_, channel, 121, 0);  // reset all controllers
    libs_.fluid_synth_program_change(s_, channel, 0);
  }

  void write(float* left, float* right, int frames) override {
    libs_.fluid_synth_write_float(s_, frames, left, 0, 1, right, 0, 1);
  }

 private:
  const SoundLibraries& libs_;
  fluid_synth_t* s_;
};

struct SdlEngine::Impl {
  // Melodies wait while the soundfont loads, then play; with none that loads they run silent,
  // to their end on time.
  enum class Melodies { Waiting, Sounding, Silent };

  struct Slot {
    VoiceId id = kNoVoice;
    std::shared_ptr<const Pcm> pcm;
    std::shared_ptr<const MidiSong> song;
    int block = -1;         // a melody's, in the sequencer
    bool loading = false;   // read and decoded on the loader's thread; silent until then
    std::uint64_t pos = 0;  // a cue's
    bool playing = false;
    bool atEnd = false;
    std::uint64_t playback = 0;
  };

  explicit Impl(Options o)
      : options(std::move(o)),
        sequencer(options.sampleRate, options.melodyBatchFrames),
        limiter(options.sampleRate),
        started(options.startAtOnce) {
    soundfonts = soundfontsToTry(options.soundfonts);
    melodyEnded = [this](int block) {
      for (Slot& slot : slots) {
        if (slot.id != kNoVoice && slot.block == block) finish(slot);
      }
    };
    thread = std::thread([this] { run(); });
    loader = std::thread([this] { load(); });
  }

  ~Impl() {
    {
      std::lock_guard lock(mix);
      stop = true;
    }
    wake.notify_all();
    thread.join();
    {
      std::lock_guard lock(heldMutex);
      cancelled = true;
      if (held) held->cancel();  // a soundfont still loading gives up at its next read
    }
    if (synthLoader.joinable()) synthLoader.join();
    {
      std::lock_guard lock(loads);
      stopLoading = true;
    }
    loadWanted.notify_all();
    loader.join();
    if (deviceId) libs->SDL_CloseAudioDevice(deviceId);
    if (dummyDriver) libs->SDL_AudioQuit();
    if (sdlAudio) libs->SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (fluid_synth_t* s = synth.load()) libs->delete_fluid_synth(s);
    held.reset();  // after the synthesiser, which reads through it to the end
    if (settings) libs->delete_fluid_settings(settings);
  }

  // One line on standard error for each thing a player should know about, once: the game has no
  // other way to say why a sound of theirs stays silent.
  void say(const std::string& what) {
    std::lock_guard lock(saidMutex);
    if (!said.insert(what).second) return;
    std::fprintf(stderr, "twentyone: %s\n", what.c_str());
    std::fflush(stderr);
  }
  void cannotPlay(const std::string& path, const std::string& why) {
    if (!why.empty()) say("cannot play \"" + path + "\": " + why);
  }

  // --- the engine's own thread: opening, completions, pausing ---------------------------------

  void run() {
    std::unique_lock lock(mix);
    wake.wait(lock, [this] { return started || stop; });
    if (stop) return;
    lock.unlock();
    initialise();
    lock.lock();
    ready = true;
    wake.notify_all();
    const bool sounding = busy();
    lock.unlock();
    if (sounding) resume();
    lock.lock();
    for (;;) {
      const auto due = [this] { return stop || completedCount > 0 || idleNoticed || reopen; };
      if (paused && deviceId) {
        if (!wake.wait_for(lock, options.closeWhenSilentFor, due)) {
          lock.unlock();
          closeIfSilent();
          lock.lock();
          continue;
        }
      } else {
        wake.wait(lock, due);
      }
      if (stop) return;
      if (std::exchange(reopen, false)) {
        lock.unlock();
        reopenDevice();
        lock.lock();
      }
      std::array<std::pair<VoiceId, std::uint64_t>, kSlots> done;
      const int count = completedCount;
      std::copy_n(completed.begin(), count, done.begin());
      completedCount = 0;
      const bool idle = std::exchange(idleNoticed, false);
      lock.unlock();
      {
        std::lock_guard calling(handlerMutex);
        for (int i = 0; i < count; ++i) {
          if (completion) completion(done[i].first, done[i].second);
        }
      }
      if (idle) pauseIfIdle();
      lock.lock();
    }
  }

  // The device first, so that cues never wait for the soundfont, which may take seconds.
  void initialise() {
    // Without SDL and FluidSynth the engine stays silent, as it does without a sound card.
    libs = soundLibraries();
    if (libs && !soundfonts.empty()) {
      synthLoader = std::thread([this] { loadSynth(); });
    } else {
      setMelodies(Melodies::Silent);
    }
    if (libs && options.openDevice) openDevice();
  }

  // --- the synthesiser's loading thread -------------------------------------------------------

  // Tries the soundfonts in order until one loads.
  void loadSynth() {
    // FluidSynth reports on stderr; the game says what matters itself.
    for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level) {
      libs->fluid_set_log_function(level, nullptr, nullptr);
    }
    settings = libs->new_fluid_settings();
    libs->fluid_settings_setnum(settings, "synth.sample-rate", options.sampleRate);
    libs->fluid_settings_setint(settings, "synth.midi-channels", Sequencer::kChannels);
    libs->fluid_settings_setnum(settings, "synth.gain", kSynthGain);
    libs->fluid_settings_setint(settings, "synth.threadsafe-api", 0);
    // Only the instruments a melody selects are read, not the whole soundfont: a 140 MB
    // General MIDI set then costs tens of megabytes, not its size, and opens at once.
    libs->fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
    for (std::size_t i = 0; i < soundfonts.size(); ++i) {
      const std::string& path = soundfonts[i];
      const char* next = i + 1 < soundfonts.size() ? "; trying the next" : "";
      std::unique_ptr<HeldSoundfont> file = HeldSoundfont::open(path);
      if (!file) {
        say("cannot use the soundfont \"" + path + "\": it cannot be opened for reading" + next);
        continue;
      }
      const std::string name = file->name();
      if (options.beforeSoundfontLoads) options.beforeSoundfontLoads();
      {
        std::lock_guard lock(heldMutex);
        if (cancelled) break;
        held = std::move(file);
      }
      fluid_synth_t* s = libs->new_fluid_synth(settings);
      if (s) HeldSoundfont::addLoader(*libs, settings, s);
      if (s && libs->fluid_synth_sfload(s, name.c_str(), 1) != FLUID_FAILED) {
        {
          std::lock_guard lock(heldMutex);
          held->loaded();
        }
        synth.store(s);
        setMelodies(Melodies::Sounding);
        return;
      }
      if (s) libs->delete_fluid_synth(s);
      {
        std::lock_guard lock(heldMutex);
        held.reset();
        if (cancelled) break;
      }
      say("cannot use the soundfont \"" + path + "\": it is no soundfont FluidSynth can load" +
          next);
    }
    setMelodies(Melodies::Silent);
  }

  void setMelodies(Melodies state) {
    {
      std::lock_guard lock(mix);
      melodies = state;
    }
    wake.notify_all();
  }

  SDL_AudioSpec wanted() {
    SDL_AudioSpec want{};
    want.freq = options.sampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = static_cast<Uint16>(options.bufferFrames);
    want.callback = &Impl::callback;
    want.userdata = this;
    return want;
  }

  // On the engine's thread: at the start, and again for a stream closed after a silence.
  void openDevice() {
    if (!sdlAudio && !dummyDriver) {
      // SDL would turn SIGINT and SIGTERM into events nobody reads, and the game would not end.
      libs->SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
      libs->SDL_SetHint(SDL_HINT_APP_NAME, options.applicationName.c_str());
      libs->SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, options.applicationName.c_str());
      libs->SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, options.applicationName.c_str());
      sdlAudio = libs->SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    }
    const SDL_AudioSpec want = wanted();
    if (sdlAudio || dummyDriver) {
      deviceId = libs->SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    }
    if (!deviceId && !dummyDriver) {
      // No device: play into nothing at the pace of a real one.
      if (sdlAudio) libs->SDL_QuitSubSystem(SDL_INIT_AUDIO);
      sdlAudio = false;
      if (libs->SDL_AudioInit("dummy") == 0) {
        dummyDriver = true;
        deviceId = libs->SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
      }
    }
  }

  // --- the loader's thread: reading and decoding files -----------------------------------------

  struct Load {
    VoiceId voice;
    std::string path;
    Kind kind;
  };

  void load() {
    std::unique_lock lock(loads);
    for (;;) {
      loadWanted.wait(lock, [this] { return stopLoading || !loadQueue.empty(); });
      if (stopLoading) return;
      Load next = std::move(loadQueue.front());
      loadQueue.pop_front();
      lock.unlock();
      std::shared_ptr<const Pcm> pcm;
      std::shared_ptr<const MidiSong> song;
      std::string why;
      try {
        if (next.kind == Kind::Wav) {
          if (auto bytes = readMediaFile(next.path, kMaxWavFileBytes)) {
            pcm = decodeWav(std::move(*bytes), options.sampleRate, &why);
          } else {
            why = "it cannot be read, or is no longer a file of at most 64 MiB";
          }
        } else if (auto parsed = loadMidi(next.path, options.sampleRate, &why)) {
          song = std::make_shared<const MidiSong>(std::move(*parsed));
        }
      } catch (const std::bad_alloc&) {
        // A file too big for this machine stays silent like any other bad file.
        why = "there is not enough memory for it";
      }
      if (!pcm && !song) cannotPlay(next.path, why);
      installLoaded(next.voice, std::move(pcm), std::move(song));
      lock.lock();
      --pendingLoads;
      loadWanted.notify_all();
    }
  }

  void installLoaded(VoiceId voice, std::shared_ptr<const Pcm> pcm,
                     std::shared_ptr<const MidiSong> song) {
    bool start = false;
    {
      std::lock_guard lock(mix);
      Slot* slot = find(voice);
      if (!slot || !slot->loading) return;  // closed meanwhile; freed outside the lock
      slot->loading = false;
      slot->pcm = std::move(pcm);
      slot->song = std::move(song);
      if (slot->block >= 0) sequencer.load(slot->block, slot->song.get());
      // A file that could not be decoded stays silent: no sound, and no completion.
      if (!slot->pcm && !slot->song) slot->playing = false;
      start = slot->playing && ready;
    }
    if (start) resume();
  }

  // --- the audio callback ---------------------------------------------------------------------

  static void callback(void* self, Uint8* stream, int bytes) {
    auto* impl = static_cast<Impl*>(self);
    const int frames = bytes / static_cast<int>(2 * sizeof(float));
    std::lock_guard lock(impl->mix);
    impl->render(reinterpret_cast<float*>(stream), frames);
    if (!impl->busy() && !impl->idleNoticed) {
      impl->idleNoticed = true;
      impl->wake.notify_all();
    }
  }

  // Called with `mix` held.
  void render(float* out, int frames) {
    std::fill(out, out + 2 * frames, 0.0f);
    for (Slot& slot : slots) {
      if (!slot.playing || !slot.pcm) continue;
      const Pcm& pcm = *slot.pcm;
      const std::uint64_t n = std::min<std::uint64_t>(frames, pcm.frames() - slot.pos);
      const std::int16_t* in = pcm.samples.data() + 2 * slot.pos;
      for (std::uint64_t i = 0; i < 2 * n; ++i) out[i] += in[i] * kFromSample;
      slot.pos += n;
      if (slot.pos >= pcm.frames()) finish(slot);
    }
    mixMidi(out, frames);
    limiter.process(out, frames);
    framesTaken += static_cast<std::uint64_t>(frames);
  }

  void mixMidi(float* out, int frames) {
    if (melodies == Melodies::Waiting) return;
    fluid_synth_t* s = synth.load();
    if (!s) {
      sequencer.mix(out, frames, nullptr, melodyEnded);
      return;
    }
    FluidSynthesiser fluid(*libs, s);
    sequencer.mix(out, frames, &fluid, melodyEnded);
  }

  void finish(Slot& slot) {
    slot.playing = false;
    slot.atEnd = true;
    if (completedCount < kSlots) completed[completedCount++] = {slot.id, slot.playback};
    wake.notify_all();
  }

  bool busy() const {
    return sequencer.busy() ||
           std::any_of(slots.begin(), slots.end(), [](const Slot& slot) { return slot.playing; });
  }

  // --- pausing and resuming the stream --------------------------------------------------------

  void pauseIfIdle() {
    std::lock_guard device(deviceMutex);
    {
      std::lock_guard lock(mix);
      if (busy()) return;
    }
    // Not under `mix`: SDL waits for the callback, which takes `mix`.
    if (deviceId && !paused) {
      libs->SDL_PauseAudioDevice(deviceId, 1);
      paused = true;
    }
  }

  void resume() {
    std::lock_guard device(deviceMutex);
    if (deviceId && paused) {
      libs->SDL_PauseAudioDevice(deviceId, 0);
      paused = false;
    } else if (closedWhenSilent) {
      // Opening may take a while with a sound server: the engine's thread does it.
      {
        std::lock_guard lock(mix);
        reopen = true;
      }
      wake.notify_all();
    }
  }

  void closeIfSilent() {
    std::lock_guard device(deviceMutex);
    {
      std::lock_guard lock(mix);
      if (busy() || reopen) return;
    }
    if (deviceId && paused) {
      libs->SDL_CloseAudioDevice(deviceId);
      deviceId = 0;
      closedWhenSilent = true;
    }
  }

  void reopenDevice() {
    std::lock_guard device(deviceMutex);
    if (!closedWhenSilent) return;
    // A device that went away meanwhile gives way to the dummy driver, as at the start, so
    // melodies still end on time.
    openDevice();
    closedWhenSilent = deviceId == 0;
    paused = true;
    bool sounding;
    {
      std::lock_guard lock(mix);
      sounding = busy();
    }
    if (deviceId && sounding) {
      libs->SDL_PauseAudioDevice(deviceId, 0);
      paused = false;
    }
  }

  Slot* find(VoiceId voice) {
    for (Slot& slot : slots) {
      if (slot.id == voice && voice != kNoVoice) return &slot;
    }
    return nullptr;
  }

  Options options;
  std::vector<std::string> soundfonts;
  std::mutex handlerMutex;  // held while the handler runs, so replacing it waits for that
  Completion completion;

  std::mutex mix;  // guards the slots; held briefly, also by the audio callback
  std::condition_variable wake;
  std::array<Slot, kSlots> slots;
  Sequencer sequencer;
  std::function<void(int)> melodyEnded;  // made once: the mixer must not allocate
  Melodies melodies = Melodies::Waiting;
  Limiter limiter;
  std::atomic<std::uint64_t> framesTaken{0};
  std::array<std::pair<VoiceId, std::uint64_t>, kSlots> completed{};
  int completedCount = 0;
  bool idleNoticed = false;
  bool stop = false;
  bool started;
  bool ready = false;
  VoiceId nextVoice = 1;
  std::uint64_t nextPlayback = 1;

  std::mutex deviceMutex;  // orders pausing against resuming; never taken by the callback
  SDL_AudioDeviceID deviceId = 0;
  std::atomic<bool> paused{true};
  bool closedWhenSilent = false;  // guarded by deviceMutex
  bool reopen = false;            // guarded by mix: the engine's thread is to open the device
  bool sdlAudio = false;
  bool dummyDriver = false;

  const SoundLibraries* libs = nullptr;  // set on the engine's thread before anything sounds
  fluid_settings_t* settings = nullptr;
  std::atomic<fluid_synth_t*> synth{nullptr};
  std::thread synthLoader;  // started by the engine's thread
  std::mutex heldMutex;     // guards the two below, which the destructor reaches across threads
  std::unique_ptr<HeldSoundfont> held;
  bool cancelled = false;

  std::mutex saidMutex;
  std::set<std::string> said;

  std::mutex loads;  // guards the queue of files to load; never taken under `mix`
  std::condition_variable loadWanted;
  std::deque<Load> loadQueue;
  int pendingLoads = 0;
  bool stopLoading = false;

  std::thread thread;
  std::thread loader;
};

SdlEngine::SdlEngine(Options options) : impl_(std::make_unique<Impl>(std::move(options))) {}
SdlEngine::SdlEngine() : SdlEngine(Options{}) {}
SdlEngine::~SdlEngine() = default;

void SdlEngine::setCompletionHandler(Completion handler) {
  std::lock_guard lock(impl_->handlerMutex);
  impl_->completion = std::move(handler);
}

VoiceId SdlEngine::open(const std::string& path) {
  // Only a look here: reading and decoding happen on the loader's thread, so that no file, however
  // slow or large, holds up the window.
  Kind kind;
  if (endsWith(path, ".wav")) {
    if (!mayBeMediaFile(path, kMaxWavFileBytes)) {
      impl_->cannotPlay(path, refusalOf(path, kMaxWavFileBytes));
      return kNoVoice;
    }
    kind = Kind::Wav;
  } else if (endsWith(path, ".mid")) {
    if (impl_->soundfonts.empty()) return kNoVoice;  // without a soundfont melodies stay closed
    if (!mayBeMediaFile(path, kMaxMidiFileBytes)) {
      impl_->cannotPlay(path, refusalOf(path, kMaxMidiFileBytes));
      return kNoVoice;
    }
    kind = Kind::Midi;
  } else {
    return kNoVoice;
  }

  VoiceId voice = kNoVoice;
  {
    std::lock_guard lock(impl_->mix);
    auto free = std::find_if(impl_->slots.begin(), impl_->slots.end(),
                             [](const Impl::Slot& s) { return s.id == kNoVoice; });
    if (free == impl_->slots.end()) return kNoVoice;
    int block = -1;
    if (kind == Kind::Midi) {
      block = impl_->sequencer.claim();
      if (block < 0) return kNoVoice;
    }
    *free = Impl::Slot{};
    free->id = voice = impl_->nextVoice++;
    free->block = block;
    free->loading = true;
  }
  {
    std::lock_guard lock(impl_->loads);
    impl_->loadQueue.push_back({voice, path, kind});
    ++impl_->pendingLoads;
  }
  impl_->loadWanted.notify_all();
  return voice;
}

std::uint64_t SdlEngine::play(VoiceId voice) {
  std::uint64_t playback = 0;
  {
    std::lock_guard lock(impl_->mix);
    Impl::Slot* slot = impl_->find(voice);
    if (!slot || slot->playing || slot->atEnd) return 0;
    if (!slot->loading && !slot->pcm && !slot->song) return 0;  // a file that did not decode
    slot->playing = true;
    if (slot->block >= 0) impl_->sequencer.play(slot->block);
    slot->playback = playback = impl_->nextPlayback++;
    if (!impl_->ready) return playback;  // the engine's thread starts the stream when ready
  }
  impl_->resume();
  return playback;
}

void SdlEngine::rewind(VoiceId voice) {
  std::lock_guard lock(impl_->mix);
  Impl::Slot* slot = impl_->find(voice);
  if (!slot) return;
  slot->playing = false;
  slot->atEnd = false;
  slot->pos = 0;
  if (slot->block >= 0) impl_->sequencer.rewind(slot->block);
}

void SdlEngine::close(VoiceId voice) {
  std::shared_ptr<const Pcm> pcm;  // released after the lock, never in the callback
  std::shared_ptr<const MidiSong> song;
  {
    std::lock_guard lock(impl_->mix);
    Impl::Slot* slot = impl_->find(voice);
    if (!slot) return;
    pcm = std::move(slot->pcm);
    song = std::move(slot->song);
    if (slot->block >= 0) impl_->sequencer.release(slot->block);
    *slot = Impl::Slot{};
  }
}

void SdlEngine::start() {
  {
    std::lock_guard lock(impl_->mix);
    impl_->started = true;
  }
  impl_->wake.notify_all();
}

void SdlEngine::waitUntilReady() {
  {
    std::unique_lock lock(impl_->mix);
    impl_->wake.wait(lock,
                     [this] { return impl_->ready && impl_->melodies != Impl::Melodies::Waiting; });
  }
  std::unique_lock lock(impl_->loads);
  impl_->loadWanted.wait(lock, [this] { return impl_->pendingLoads == 0; });
}

void SdlEngine::render(float* out, int frames) {
  std::lock_guard lock(impl_->mix);
  impl_->render(out, frames);
}

bool SdlEngine::outputPaused() const { return impl_->paused; }

std::uint64_t SdlEngine::framesTaken() const { return impl_->framesTaken; }

}  // namespace audio
