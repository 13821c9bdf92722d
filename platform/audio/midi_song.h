#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace audio {

// A standard MIDI file flattened into one time-ordered list of channel messages, with times
// in output frames.
struct MidiSong {
  struct Event {
    std::uint64_t frame;
    std::uint8_t status;  // channel message: 0x80..0xEF
    std::uint8_t data1;
    std::uint8_t data2;
  };

  std::vector<Event> events;
  // Where a listener hears the music end: the end of its longest track, closing rests included.
  std::uint64_t endFrame = 0;
};

// A General MIDI song is a few kilobytes, a whole symphony a few hundred.
inline constexpr std::size_t kMaxMidiFileBytes = 16u << 20;

// Nothing for a file that is not a standard MIDI file, is cut short or holds no music; then
// `why` (if given) says which, in words for the player.
std::optional<MidiSong> parseMidi(const std::vector<std::uint8_t>& bytes, int sampleRate,
                                  std::string* why = nullptr);
std::optional<MidiSong> loadMidi(const std::string& path, int sampleRate,
                                 std::string* why = nullptr);

}  // namespace audio
