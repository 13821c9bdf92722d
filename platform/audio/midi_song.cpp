#include "platform/audio/midi_song.h"

#include <algorithm>
#include <cstring>

#include "platform/audio/media_file.h"

namespace audio {

namespace {

constexpr std::size_t kMaxEvents = 1'000'000;  // far beyond any song; bounds a hostile file
// The game's melodies last a minute or two; an hour refuses no real song, and keeps a file of
// the largest tempo and delta times from running its frame numbers out of range.
constexpr double kMaxSeconds = 3600;
constexpr std::uint32_t kDefaultTempo = 500'000;  // microseconds per quarter note

class Reader {
 public:
  Reader(const std::uint8_t* begin, const std::uint8_t* end) : p_(begin), end_(end) {}

  bool has(std::size_t n) const { return static_cast<std::size_t>(end_ - p_) >= n; }
  bool atEnd() const { return p_ >= end_; }
  std::uint8_t u8() { return has(1) ? *p_++ : (ok_ = false, 0); }
  std::uint32_t be(int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | u8();
    return v;
  }
  std::uint32_t varLen() {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
      const std::uint8_t b = u8();
      v = (v << 7) | (b & 0x7F);
      if (!(b & 0x80)) return v;
    }
    ok_ = false;
    return 0;
  }
  void skip(std::uint32_t n) {
    if (!has(n)) {
      ok_ = false;
      p_ = end_;
    } else {
      p_ += n;
    }
  }
  const std::uint8_t* here() const { return p_; }
  bool ok() const { return ok_; }

 private:
  const std::uint8_t* p_;
  const std::uint8_t* end_;
  bool ok_ = true;
};

struct TickEvent {
  std::uint64_t tick;
  std::uint32_t order;  // keeps the file's order among events of the same tick
  std::uint32_t tempo;  // for tempo events; 0 for channel messages
  MidiSong::Event message;
};

int dataBytes(std::uint8_t status) {
  const std::uint8_t kind = status & 0xF0;
  return (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
}

// Reads one track's events into out, and where the track ends into endTick.
bool readTrack(Reader& track, std::vector<TickEvent>& out, std::uint64_t& endTick) {
  std::uint64_t tick = 0;
  std::uint8_t running = 0;
  while (!track.atEnd()) {
    tick += track.varLen();
    std::uint8_t status = track.u8();
    if (!track.ok()) return false;
    if (status == 0xFF) {
      const std::uint8_t type = track.u8();
      const std::uint32_t length = track.varLen();
      if (type == 0x2F) {
        endTick = tick;
        return track.ok();
      }
      if (type == 0x51 && length == 3) {
        const std::uint32_t tempo = track.be(3);
        if (tempo > 0) out.push_back({tick, 0, tempo, {}});
      } else {
        track.skip(length);
      }
    } else if (status == 0xF0 || status == 0xF7) {
      track.skip(track.varLen());
    } else {
      std::uint8_t first;
      if (status & 0x80) {
        if (status >= 0xF0) return false;  // system common messages have no place in a file
        running = status;
        first = track.u8();
      } else {
        if (!running) return false;
        first = status;
        status = running;
      }
      const std::uint8_t second = dataBytes(status) == 2 ? track.u8() : 0;
      if ((first | second) & 0x80) return false;
      out.push_back({tick, 0, 0, {0, status, first, second}});
    }
    if (!track.ok() || out.size() > kMaxEvents) return false;
  }
  endTick = tick;
  return true;  // a track without its end marker still plays, and ends at its last event
}

}  // namespace

std::optional<MidiSong> parseMidi(const std::vector<std::uint8_t>& bytes, int sampleRate,
                                  std::string* why) {
  const auto refuse = [&](const char* reason) -> std::optional<MidiSong> {
    if (why) *why = reason;
    return std::nullopt;
  };
  Reader file(bytes.data(), bytes.data() + bytes.size());
  if (file.be(4) != 0x4D546864) {  // "MThd"
    return refuse(bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0 &&
                          std::memcmp(bytes.data() + 8, "RMID", 4) == 0
                      ? "it is a RIFF MIDI file, not a standard MIDI file"
                      : "it is not a standard MIDI file");
  }
  const std::uint32_t headerLength = file.be(4);
  const std::uint32_t format = file.be(2);
  const std::uint32_t tracks = file.be(2);
  const std::uint32_t division = file.be(2);
  if (!file.ok() || headerLength < 6 || format > 2 || tracks == 0 || division == 0) {
    return refuse("its MIDI header is damaged");
  }
  file.skip(headerLength - 6);

  std::vector<TickEvent> events;
  std::uint64_t endTick = 0;
  for (std::uint32_t t = 0; t < tracks && file.ok(); ++t) {
    const std::uint32_t id = file.be(4);
    const std::uint32_t length = file.be(4);
    if (!file.ok() || !file.has(length)) break;  // a cut file keeps the tracks it has
    Reader track(file.here(), file.here() + length);
    file.skip(length);
    if (id != 0x4D54726B) continue;  // "MTrk"; other chunks are skipped
    std::uint64_t trackEnd = 0;
    if (!readTrack(track, events, trackEnd)) return refuse("one of its tracks is damaged");
    endTick = std::max(endTick, trackEnd);
  }
  for (std::uint32_t i = 0; i < events.size(); ++i) events[i].order = i;
  std::stable_sort(events.begin(), events.end(),
                   [](const TickEvent& a, const TickEvent& b) { return a.tick < b.tick; });

  // Ticks to seconds: by tempo for quarter-note divisions, or frames per second for SMPTE.
  const bool smpte = division & 0x8000;
  const double ticksPerSecondSmpte =
      smpte ? (256 - (division >> 8)) * static_cast<double>(division & 0xFF) : 0;
  if (smpte && ticksPerSecondSmpte <= 0) return refuse("its timing is damaged");
  std::uint32_t tempo = kDefaultTempo;
  double seconds = 0;
  std::uint64_t lastTick = 0;

  MidiSong song;
  for (const TickEvent& e : events) {
    const double delta = static_cast<double>(e.tick - lastTick);
    seconds += smpte ? delta / ticksPerSecondSmpte : delta * tempo / 1e6 / division;
    lastTick = e.tick;
    if (e.tempo) {
      tempo = e.tempo;
      continue;
    }
    if (seconds > kMaxSeconds) return refuse("it plays longer than an hour");
    MidiSong::Event message = e.message;
    message.frame = static_cast<std::uint64_t>(seconds * sampleRate + 0.5);
    song.events.push_back(message);
  }
  if (song.events.empty()) return refuse("it holds no music");
  // Every event lies at or before the end of its track; the tempo in force carries on to it.
  const double delta = static_cast<double>(endTick - lastTick);
  seconds += smpte ? delta / ticksPerSecondSmpte : delta * tempo / 1e6 / division;
  if (seconds > kMaxSeconds) return refuse("it plays longer than an hour");
  song.endFrame =
      std::max(song.events.back().frame, static_cast<std::uint64_t>(seconds * sampleRate + 0.5));
  return song;
}

std::optional<MidiSong> loadMidi(const std::string& path, int sampleRate, std::string* why) {
  const auto bytes = readMediaFile(path, kMaxMidiFileBytes);
  if (!bytes) {
    if (why) *why = "it cannot be read, or is no longer a file of at most 16 MiB";
    return std::nullopt;
  }
  return parseMidi(*bytes, sampleRate, why);
}

}  // namespace audio
