#include "platform/audio/sequencer.h"

#include <algorithm>
#include <utility>

namespace audio {

namespace {

// A melody's events due in one chunk beyond this wait for the next: a file with a million notes
// on one tick then plays late instead of holding the mixer for seconds.
constexpr int kMaxEventsPerChunk = 64;
constexpr double kTailSeconds = 2;  // the synthesiser rings on after a melody's last event

}  // namespace

Sequencer::Sequencer(int sampleRate, int batchFrames)
    : tailLength_(static_cast<int>(kTailSeconds * sampleRate)),
      batchFrames_(std::max(kChunk, batchFrames / kChunk * kChunk)),
      batch_(2 * static_cast<std::size_t>(batchFrames_)) {}

int Sequencer::claim() {
  for (int b = 0; b < kBlocks; ++b) {
    if (melodies_[b].state == State::Free) {
      melodies_[b] = Melody{};
      melodies_[b].state = State::Used;
      melodies_[b].reset = true;
      return b;
    }
  }
  return -1;
}

void Sequencer::load(int block, const MidiSong* song) {
  melodies_[block].song = song;
  if (!song) melodies_[block].playing = false;
}

void Sequencer::play(int block) { melodies_[block].playing = true; }

void Sequencer::rewind(int block) {
  Melody& m = melodies_[block];
  m.playing = false;
  m.pos = 0;
  m.nextEvent = 0;
  m.reset = m.song != nullptr;
}

void Sequencer::release(int block) {
  Melody& m = melodies_[block];
  // Never heard since its channels were reset: the block is free at once, even while no mix
  // runs (a soundfont still loading).
  if (!m.sounded) {
    m = Melody{};
    return;
  }
  m.state = State::Releasing;
  m.song = nullptr;
  m.playing = false;
}

// Resets the channels of melodies opened, released or rewound; true if one of them had sounded.
// Other melodies sounding at that moment skip what was already synthesised of them, a few tens
// of milliseconds.
bool Sequencer::resetPending(Synthesiser* synth) {
  bool cut = false;
  const auto reset = [&](int block) {
    if (synth) {
      for (int c = block * 16; c < block * 16 + 16; ++c) synth->reset(c);
    }
    cut |= std::exchange(melodies_[block].sounded, false);
  };
  for (int b = 0; b < kBlocks; ++b) {
    Melody& m = melodies_[b];
    if (m.state == State::Releasing) {
      reset(b);
      m = Melody{};
    } else if (m.song && m.reset) {
      reset(b);
      m.reset = false;
    }
  }
  return cut;
}

bool Sequencer::anyPlaying() const {
  return std::any_of(melodies_.begin(), melodies_.end(),
                     [](const Melody& m) { return m.playing && m.song; });
}

void Sequencer::mix(float* out, int frames, Synthesiser* synth,
                    const std::function<void(int)>& ended) {
  if (resetPending(synth)) batchPlayed_ = batchLength_;  // a melody cut off is cut off at once
  while (frames > 0) {
    if (batchPlayed_ == batchLength_) {
      batchPlayed_ = batchLength_ = 0;
      if (anyPlaying()) tail_ = tailLength_;
      if (tail_ <= 0) return;
      std::fill(batch_.begin(), batch_.end(), 0.0f);
      synthesise(synth, batch_.data(), batchFrames_, ended);
      batchLength_ = batchFrames_;
    }
    const int n = std::min(frames, batchLength_ - batchPlayed_);
    const float* in = batch_.data() + 2 * batchPlayed_;
    for (int i = 0; i < 2 * n; ++i) out[i] += in[i];
    out += 2 * n;
    frames -= n;
    batchPlayed_ += n;
  }
}

void Sequencer::synthesise(Synthesiser* synth, float* out, int frames,
                           const std::function<void(int)>& ended) {
  for (int done = 0; done < frames; done += kChunk) {
    const int n = std::min(kChunk, frames - done);
    for (int b = 0; b < kBlocks; ++b) {
      Melody& m = melodies_[b];
      if (!m.playing || !m.song) continue;
      m.sounded = true;
      const MidiSong& song = *m.song;
      for (int sent = 0; sent < kMaxEventsPerChunk && m.nextEvent < song.events.size() &&
                         song.events[m.nextEvent].frame <= m.pos;
           ++sent) {
        const MidiSong::Event& e = song.events[m.nextEvent];
        if (synth) synth->send(b * 16 + (e.status & 0x0F), e);
        ++m.nextEvent;
      }
      if (m.nextEvent == song.events.size() && m.pos >= song.endFrame) {
        m.playing = false;
        ended(b);
      } else {
        m.pos += static_cast<std::uint64_t>(n);
      }
    }
    if (synth) {
      float left[kChunk], right[kChunk];
      synth->write(left, right, n);
      float* o = out + 2 * done;
      for (int i = 0; i < n; ++i) {
        o[2 * i] += left[i];
        o[2 * i + 1] += right[i];
      }
    }
  }
  if (!anyPlaying()) tail_ -= frames;
}

}  // namespace audio
