#include "platform/audio/midi_song.h"

#include <gtest/gtest.h>

#include "tests/audio/media_files.h"

namespace {

TEST(MidiSong, TimesFollowTheTempo) {
  auto song = audio::parseMidi(media_files::midi(2), 44100);
  ASSERT_TRUE(song);
  ASSERT_EQ(song->events.size(), 3u);  // program, note on, note off
  EXPECT_EQ(song->events[1].status, 0x90);
  EXPECT_EQ(song->events[1].frame, 0u);
  EXPECT_EQ(song->events[2].frame, 44100u);  // two beats at 120 a minute
  EXPECT_EQ(song->endFrame, 44100u);
}

TEST(MidiSong, RunningStatusAndATempoChangeMidway) {
  // Format 0, 96 ticks a beat: note on, then a tempo change to 1 s a beat, then two notes off
  // under running status.
  std::vector<std::uint8_t> track{0x00, 0x90, 60, 100, 0x60, 0xFF, 0x51, 0x03, 0x0F, 0x42, 0x40,
                                  0x60, 0x80, 60, 0,   0x00, 64,   0,    0x00, 0xFF, 0x2F, 0x00};
  std::vector<std::uint8_t> file{
      'M', 'T', 'h', 'd', 0,   0,   0,   6, 0, 0, 0,
      1,   0,   96,  'M', 'T', 'r', 'k', 0, 0, 0, static_cast<std::uint8_t>(track.size())};
  for (std::uint8_t b : track) file.push_back(b);
  auto song = audio::parseMidi(file, 1000);
  ASSERT_TRUE(song);
  ASSERT_EQ(song->events.size(), 3u);
  // 96 ticks at 0.5 s a beat, then 96 at 1 s a beat.
  EXPECT_EQ(song->events[1].frame, 1500u);
  EXPECT_EQ(song->events[2].status, 0x80);
  EXPECT_EQ(song->events[2].data1, 64);
  EXPECT_EQ(song->endFrame, 1500u);
}

// A format-1 file at the default tempo (0.5 s a beat) of 96 ticks a beat.
std::vector<std::uint8_t> tracks(const std::vector<std::vector<std::uint8_t>>& bodies) {
  std::vector<std::uint8_t> b{
      'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, static_cast<std::uint8_t>(bodies.size()), 0, 96};
  for (const auto& body : bodies) {
    media_files::append(b, {'M', 'T', 'r', 'k', 0, 0, 0, static_cast<std::uint8_t>(body.size())});
    for (std::uint8_t v : body) b.push_back(v);
  }
  return b;
}

// What waits for a melody (the title's hand-over, the farewell, the table music closing) waits
// for the end the listener hears, rests and all.
TEST(MidiSong, TheEndIsWhereTheLongestTrackEnds) {
  const std::vector<std::uint8_t> note{0x00, 0x90, 60, 100, 0x60, 0x80, 60, 0};  // one beat
  auto with = [](std::vector<std::uint8_t> body, std::initializer_list<std::uint8_t> more) {
    for (std::uint8_t v : more) body.push_back(v);
    return body;
  };
  struct Case {
    const char* what;
    std::vector<std::vector<std::uint8_t>> bodies;
    std::uint64_t endFrame;  // at 1000 frames a second
  };
  const Case cases[] = {
      {"a closing rest of two beats", {with(note, {0x81, 0x40, 0xFF, 0x2F, 0x00})}, 1500},
      {"a silent track that ends later",
       {with(note, {0x00, 0xFF, 0x2F, 0x00}), {0x83, 0x00, 0xFF, 0x2F, 0x00}},
       2000},
      {"no end marker: the last note", {note}, 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto song = audio::parseMidi(tracks(c.bodies), 1000);
    ASSERT_TRUE(song);
    EXPECT_EQ(song->events.back().frame, 500u);
    EXPECT_EQ(song->endFrame, c.endFrame);
  }
}

TEST(MidiSong, HostileFilesAreRefused) {
  const std::vector<std::vector<std::uint8_t>> files{
      {},
      {'M', 'T', 'h', 'd'},
      // A track whose running status starts without any status.
      {'M', 'T', 'h', 'd', 0,   0, 0, 6, 0, 0, 0,  1,   0,
       96,  'M', 'T', 'r', 'k', 0, 0, 0, 4, 0, 60, 100, 0},
      // A delta time that never ends.
      {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0,    0,    0,    1,    0,   96,
       'M', 'T', 'r', 'k', 0, 0, 0, 5, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
      // A track longer than the file.
      {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96, 'M', 'T', 'r', 'k', 0x7F, 0, 0, 0},
      media_files::farNote(),
  };
  for (std::size_t i = 0; i < files.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(audio::parseMidi(files[i], 44100));
  }
}

}  // namespace
