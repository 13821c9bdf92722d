#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/audio/midi_song.h"

namespace audio {

// What melodies are played through: FluidSynth in the game, a recorder in the tests.
class Synthesiser {
 public:
  virtual ~Synthesiser() = default;
  // A channel message of a song on one of the synthesiser's channels.
  virtual void send(int channel, const MidiSong::Event& event) = 0;
  // The channel falls silent and starts afresh: notes off, controllers reset, the first program.
  virtual void reset(int channel) = 0;
  virtual void write(float* left, float* right, int frames) = 0;
};

// Plays melodies in time through one synthesiser, each on a block of sixteen channels of its own,
// synthesised a batch ahead of the stream. A melody's events go out when the frame they are due
// at comes, at most a few dozen at a time, and its end is reported when its last note has ended;
// the synthesiser then rings on for a while. Not thread-safe: the engine holds its lock around
// every call.
class Sequencer {
 public:
  static constexpr int kBlocks = 8;
  static constexpr int kChannels = 16 * kBlocks;
  static constexpr int kChunk = 64;  // frames between event dispatches

  Sequencer(int sampleRate, int batchFrames);

  // A block for a melody whose song is still to come; -1 when every block is taken.
  int claim();
  // The melody's song, once read (nothing: it will never sound). Not owned.
  void load(int block, const MidiSong* song);
  // From its position to its end.
  void play(int block);
  // Back to its start, stopped; its channels are reset before it sounds again.
  void rewind(int block);
  // Stops it at once; its block is reset and free from the next mix on.
  void release(int block);

  // Adds `frames` of the melodies to interleaved stereo `out`. Without a synthesiser melodies
  // still run to their end in time, silent. `ended` hears of each melody that ended.
  void mix(float* out, int frames, Synthesiser* synth, const std::function<void(int block)>& ended);
  // True while something sounds or rings on, or synthesised sound waits to be played out.
  bool busy() const { return tail_ > 0 || batchPlayed_ < batchLength_; }

 private:
  enum class State { Free, Used, Releasing };
  struct Melody {
    State state = State::Free;
    const MidiSong* song = nullptr;
    std::uint64_t pos = 0;
    std::size_t nextEvent = 0;
    bool playing = false;
    bool reset = false;    // its channels are to be reset once its song is there
    bool sounded = false;  // it has played since its channels were last reset
  };

  bool resetPending(Synthesiser* synth);
  bool anyPlaying() const;
  void synthesise(Synthesiser* synth, float* out, int frames,
                  const std::function<void(int)>& ended);

  std::array<Melody, kBlocks> melodies_;
  int tailLength_;
  int tail_ = 0;
  int batchFrames_;
  std::vector<float> batch_;  // interleaved stereo
  int batchLength_ = 0;
  int batchPlayed_ = 0;
};

}  // namespace audio
