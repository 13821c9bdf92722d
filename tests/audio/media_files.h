#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <numbers>
#include <random>
#include <string>
#include <vector>

// Small media files written by the tests themselves.
namespace media_files {

// A folder of the test's own under the temporary folder, removed with everything in it.
class Folder {
 public:
  explicit Folder(const std::string& name = "test")
      : path_(std::filesystem::temp_directory_path() /
              ("twentyone-" + name + "-" + std::to_string(std::random_device{}()))) {
    std::filesystem::create_directories(path_);
  }
  ~Folder() { std::filesystem::remove_all(path_); }
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;
  const std::filesystem::path& path() const { return path_; }
  // Writes a file into the folder; its path as the engine takes it.
  std::string file(const std::string& name, const std::vector<std::uint8_t>& bytes) const;

 private:
  std::filesystem::path path_;
};

inline void write(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

inline std::string Folder::file(const std::string& name,
                                const std::vector<std::uint8_t>& bytes) const {
  write(path_ / name, bytes);
  return (path_ / name).string();
}

// Appends one by one: GCC 12 warns falsely about range inserts into small vectors.
inline void append(std::vector<std::uint8_t>& b, std::initializer_list<std::uint8_t> bytes) {
  for (std::uint8_t v : bytes) b.push_back(v);
}

inline void put16(std::vector<std::uint8_t>& b, unsigned v) {
  b.push_back(v & 0xFF);
  b.push_back((v >> 8) & 0xFF);
}
inline void put16be(std::vector<std::uint8_t>& b, unsigned v) {
  b.push_back((v >> 8) & 0xFF);
  b.push_back(v & 0xFF);
}
inline void put32(std::vector<std::uint8_t>& b, unsigned v) {
  put16(b, v & 0xFFFF);
  put16(b, v >> 16);
}

// Mono 16-bit PCM at 44100 Hz: a sine of the given frequency and amplitude.
inline std::vector<std::uint8_t> wav(double seconds, double frequency, double amplitude) {
  const unsigned frames = static_cast<unsigned>(seconds * 44100);
  std::vector<std::uint8_t> b{'R', 'I', 'F', 'F'};
  put32(b, 36 + frames * 2);
  for (char c : std::string("WAVEfmt ")) b.push_back(c);
  put32(b, 16);
  put16(b, 1);
  put16(b, 1);
  put32(b, 44100);
  put32(b, 88200);
  put16(b, 2);
  put16(b, 16);
  for (char c : std::string("data")) b.push_back(c);
  put32(b, frames * 2);
  for (unsigned i = 0; i < frames; ++i) {
    const double v = amplitude * std::sin(2 * std::numbers::pi * frequency * i / 44100.0);
    put16(b, static_cast<unsigned>(static_cast<int>(std::lround(v * 32767)) & 0xFFFF));
  }
  return b;
}

// A format-0 standard MIDI file around one track's events.
inline std::vector<std::uint8_t> smf(unsigned division, const std::vector<std::uint8_t>& track) {
  std::vector<std::uint8_t> b{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1};
  put16be(b, division);
  append(b, {'M', 'T', 'r', 'k'});
  const auto n = static_cast<unsigned>(track.size());
  put16be(b, n >> 16);
  put16be(b, n & 0xFFFF);
  for (std::uint8_t v : track) b.push_back(v);
  return b;
}

// A format-0 file at 120 beats a minute: a piano note held for `beats` quarter notes.
// On another instrument (a General MIDI program) its samples are read only when it plays.
inline std::vector<std::uint8_t> midi(int beats, std::uint8_t program = 0) {
  std::vector<std::uint8_t> track{0x00, 0xFF, 0x51,    0x03, 0x07, 0xA1, 0x20,  // tempo 500000
                                  0x00, 0xC0, program,                          // piano by default
                                  0x00, 0x90, 60,      100};
  const unsigned ticks = 480u * beats;
  // Variable-length delta.
  std::vector<std::uint8_t> delta;
  unsigned v = ticks;
  delta.insert(delta.begin(), v & 0x7F);
  while (v >>= 7) delta.insert(delta.begin(), 0x80 | (v & 0x7F));
  for (std::uint8_t d : delta) track.push_back(d);
  append(track, {0x80, 60, 0, 0x00, 0xFF, 0x2F, 0x00});
  return smf(480, track);
}

// A 440 Hz tone at half scale in any PCM shape SDL reads: 8 bits (unsigned), 16, 24 or 32 bits
// (signed), or 32-bit float; the same on every channel.
inline std::vector<std::uint8_t> wavShape(unsigned channels, unsigned bits, bool isFloat,
                                          unsigned rate, unsigned frames) {
  const unsigned bytes = bits / 8, block = bytes * channels;
  std::vector<std::uint8_t> b{'R', 'I', 'F', 'F'};
  put32(b, 36 + frames * block);
  for (char c : std::string("WAVEfmt ")) b.push_back(c);
  put32(b, 16);
  put16(b, isFloat ? 3 : 1);
  put16(b, channels);
  put32(b, rate);
  put32(b, rate * block);
  put16(b, block);
  put16(b, bits);
  for (char c : std::string("data")) b.push_back(c);
  put32(b, frames * block);
  for (unsigned i = 0; i < frames; ++i) {
    const double v = 0.5 * std::sin(2 * std::numbers::pi * 440 * i / rate);
    std::uint32_t word;
    if (isFloat) {
      const float f = static_cast<float>(v);
      std::memcpy(&word, &f, 4);
    } else if (bits == 8) {
      word = static_cast<std::uint32_t>(std::lround(128 + v * 127));
    } else {
      word = static_cast<std::uint32_t>(std::lround(v * ((1u << (bits - 1)) - 1)));
    }
    for (unsigned c = 0; c < channels; ++c) {
      for (unsigned k = 0; k < bytes; ++k) b.push_back(static_cast<std::uint8_t>(word >> (8 * k)));
    }
  }
  return b;
}

// A valid WAV header over 8-bit mono samples at a given rate.
inline std::vector<std::uint8_t> wavAt(unsigned rate, unsigned samples) {
  std::vector<std::uint8_t> b{'R', 'I', 'F', 'F'};
  put32(b, 36 + samples);
  for (char c : std::string("WAVEfmt ")) b.push_back(c);
  put32(b, 16);
  put16(b, 1);
  put16(b, 1);
  put32(b, rate);
  put32(b, rate);
  put16(b, 1);
  put16(b, 8);
  for (char c : std::string("data")) b.push_back(c);
  put32(b, samples);
  for (unsigned i = 0; i < samples; ++i) b.push_back(static_cast<std::uint8_t>(128 + (i % 64)));
  return b;
}

// A melody whose notes all fall on its first tick.
inline std::vector<std::uint8_t> chord(unsigned notes) {
  std::vector<std::uint8_t> track{0x00, 0x90, 60, 100};
  for (unsigned i = 1; i < notes; ++i)
    append(track, {0x00, static_cast<std::uint8_t>(i % 128), 100});
  append(track, {0x00, 0xFF, 0x2F, 0x00});
  return smf(96, track);
}

// The largest tempo, one tick a quarter note and the largest delta times: a note due after
// years, past any frame number.
inline std::vector<std::uint8_t> farNote() {
  return smf(1, {0,   0xFF, 0x51, 0x03, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0x90, 60,
                 100, 0xFF, 0xFF, 0xFF, 0x7F, 0x80, 60,   0,    0x00, 0xFF, 0x2F, 0x00});
}

}  // namespace media_files
