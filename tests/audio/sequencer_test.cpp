#include "platform/audio/sequencer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <tuple>
#include <vector>

namespace {

using audio::MidiSong;
using audio::Sequencer;

// Notes what the sequencer sends, and at which frame of the sound it was sent.
struct Recorder final : audio::Synthesiser {
  struct Sent {
    std::uint64_t frame;
    int channel;
    int status;  // 0: a reset
  };
  void send(int channel, const MidiSong::Event& e) override {
    sent.push_back({frame, channel, e.status & 0xF0});
  }
  void reset(int channel) override { sent.push_back({frame, channel, 0}); }
  void write(float* left, float* right, int frames) override {
    std::fill(left, left + frames, 0.25f);
    std::fill(right, right + frames, 0.25f);
    frame += static_cast<std::uint64_t>(frames);
  }
  std::uint64_t frame = 0;
  std::vector<Sent> sent;
};

// A note on channel `channel` at each of `frames`, the last one ending the song.
MidiSong song(std::vector<std::uint64_t> frames, std::uint8_t channel = 0) {
  MidiSong s;
  for (auto f : frames) s.events.push_back({f, static_cast<std::uint8_t>(0x90 | channel), 60, 100});
  s.endFrame = frames.back();
  return s;
}

struct Played {
  std::vector<float> out;
  std::vector<std::pair<std::uint64_t, int>> ended;  // frame of the sound, block
};

// Plays whatever is loaded for `frames`, in buffers of `buffer`.
Played play(Sequencer& sequencer, Recorder& synth, int frames, int buffer = 512) {
  Played p;
  const std::function<void(int)> ended = [&](int block) {
    p.ended.push_back({synth.frame, block});
  };
  std::vector<float> out(2 * static_cast<std::size_t>(buffer));
  for (int done = 0; done < frames; done += buffer) {
    std::fill(out.begin(), out.end(), 0.0f);
    sequencer.mix(out.data(), buffer, &synth, ended);
    p.out.insert(p.out.end(), out.begin(), out.end());
  }
  return p;
}

// Events go out in the 64-frame step they fall due in, whatever the batch or the buffers; each
// melody on its own sixteen channels; its end is heard of once, when its last note is due.
TEST(Sequencer, EventsGoOutWhenDueOnTheirMelodysOwnChannels) {
  const MidiSong first = song({0, 100, 1000}, 0);
  const MidiSong second = song({500}, 3);
  for (int batch : {64, 2048, 4096}) {
    SCOPED_TRACE(batch);
    Sequencer sequencer(44100, batch);
    Recorder synth;
    const int a = sequencer.claim(), b = sequencer.claim();
    ASSERT_NE(a, b);
    sequencer.load(a, &first);
    sequencer.load(b, &second);
    sequencer.play(a);
    sequencer.play(b);
    const Played p = play(sequencer, synth, 8192);
    std::vector<std::tuple<std::uint64_t, int, int>> notes;
    for (const auto& s : synth.sent) {
      if (s.status) notes.push_back({s.frame, s.channel, s.status});
    }
    const int firstChannel = 16 * a, secondChannel = 16 * b + 3;
    EXPECT_EQ(notes,
              (std::vector<std::tuple<std::uint64_t, int, int>>{{0, firstChannel, 0x90},
                                                                {128, firstChannel, 0x90},
                                                                {512, secondChannel, 0x90},
                                                                {1024, firstChannel, 0x90}}));
    EXPECT_EQ(p.ended, (std::vector<std::pair<std::uint64_t, int>>{{512, b}, {1024, a}}));
  }
}

// A thousand notes on one tick go out a few dozen at a time instead of holding the mixer.
TEST(Sequencer, ACrowdedTickIsSpreadOverTheFollowingSteps) {
  MidiSong crowd = song(std::vector<std::uint64_t>(1000, 0));
  Sequencer sequencer(44100, 2048);
  Recorder synth;
  const int block = sequencer.claim();
  sequencer.load(block, &crowd);
  sequencer.play(block);
  const Played p = play(sequencer, synth, 2048);
  std::map<std::uint64_t, int> perStep;
  for (const auto& s : synth.sent) {
    if (s.status) ++perStep[s.frame];
  }
  EXPECT_EQ(perStep.size(), 16u);  // 1000 notes, 64 a step
  for (const auto& [frame, count] : perStep) EXPECT_LE(count, 64) << "at frame " << frame;
  ASSERT_EQ(p.ended.size(), 1u);
  EXPECT_EQ(p.ended[0].first, 15u * 64);
}

// A melody starts from reset channels; one rewound or released is reset again before anything
// else sounds, and cut off at once. After the last melody the synthesiser rings on two seconds,
// then the sequencer falls quiet and idle.
TEST(Sequencer, ChannelsAreResetAroundAMelodyAndTheSynthesiserRingsOnThenStops) {
  const MidiSong tune = song({0, 44100});
  Sequencer sequencer(44100, 2048);
  Recorder synth;
  const int block = sequencer.claim();
  sequencer.load(block, &tune);
  sequencer.play(block);
  play(sequencer, synth, 4096);
  const auto resets = [&] {
    int n = 0;
    for (const auto& s : synth.sent) n += s.status == 0 && s.channel / 16 == block;
    return n;
  };
  EXPECT_EQ(resets(), 16);
  ASSERT_EQ(synth.sent[16].status, 0x90) << "the note went out before the reset";
  sequencer.release(block);
  const Played cut = play(sequencer, synth, 512);
  EXPECT_EQ(resets(), 32);
  EXPECT_TRUE(sequencer.busy()) << "the release stopped the ringing too";
  // Rings on, then nothing: 2 s of tail, played out in whole batches.
  const Played rest = play(sequencer, synth, 2 * 44100 + 4096);
  EXPECT_FALSE(sequencer.busy());
  EXPECT_EQ(rest.out.back(), 0.0f);
  EXPECT_EQ(rest.out.front(), 0.25f);
  EXPECT_TRUE(cut.ended.empty());
}

}  // namespace
