#include "platform/audio/pcm.h"

#include <algorithm>
#include <cstring>

#include "platform/audio/sound_libraries.h"

namespace audio {

namespace {

// Converts in pieces, so memory follows the output and not SDL's worst-case growth factor.
bool convert(const SoundLibraries& sdl, const Uint8* in, std::size_t bytes,
             const SDL_AudioSpec& format, int sampleRate, std::vector<std::int16_t>& out) {
  SDL_AudioStream* stream = sdl.SDL_NewAudioStream(format.format, format.channels, format.freq,
                                                   AUDIO_S16SYS, 2, sampleRate);
  if (!stream) return false;
  constexpr std::size_t kPiece = 64 << 10;
  const std::size_t frameBytes = SDL_AUDIO_BITSIZE(format.format) / 8 * format.channels;
  const std::size_t whole = bytes - bytes % frameBytes;
  bool ok = true;
  const auto drain = [&] {
    for (;;) {
      const int available = sdl.SDL_AudioStreamAvailable(stream);
      if (available <= 0) return;
      const std::size_t at = out.size();
      out.resize(at + static_cast<std::size_t>(available) / sizeof(std::int16_t));
      const int got = sdl.SDL_AudioStreamGet(stream, out.data() + at, available);
      if (got < 0) {
        ok = false;
        return;
      }
      out.resize(at + static_cast<std::size_t>(got) / sizeof(std::int16_t));
      if (got == 0) return;
    }
  };
  for (std::size_t at = 0; ok && at < whole; at += kPiece) {
    const std::size_t n = std::min(kPiece, whole - at);
    ok = sdl.SDL_AudioStreamPut(stream, in + at, static_cast<int>(n)) == 0;
    drain();
  }
  if (ok) ok = sdl.SDL_AudioStreamFlush(stream) == 0;
  if (ok) drain();
  sdl.SDL_FreeAudioStream(stream);
  return ok;
}

// No sound card plays faster than this; SDL's resampler miscounts its buffers far beyond it.
constexpr int kMaxWavRate = 768'000;

// SDL allocates each chunk at the size its header claims before reading it: a header that claims
// 4 GB asks for 4 GB. A chunk that claims more than the file holds is cut to what it holds, which
// is how SDL then plays a file cut short anyway.
void clampChunkSizes(std::vector<std::uint8_t>& bytes) {
  const auto is = [&](std::size_t at, const char* id) {
    return bytes.size() >= at + 4 && std::memcmp(bytes.data() + at, id, 4) == 0;
  };
  const auto at = [&](std::size_t i) { return bytes.data() + i; };
  // SDL also takes a file whose RIFF header is missing and that starts at "WAVE".
  std::size_t first;
  if (is(0, "RIFF") && is(8, "WAVE")) {
    first = 12;
  } else if (is(0, "WAVE")) {
    first = 4;
  } else {
    return;
  }
  for (std::size_t i = first; i + 8 <= bytes.size();) {
    std::uint8_t* size = at(i + 4);
    std::uint64_t length = size[0] | size[1] << 8 | size[2] << 16 | std::uint64_t(size[3]) << 24;
    const std::uint64_t left = bytes.size() - (i + 8);
    if (length > left) {
      length = left;
      for (int b = 0; b < 4; ++b) size[b] = static_cast<std::uint8_t>(length >> (8 * b));
    }
    i += 8 + length + (length & 1);
  }
}

}  // namespace

std::shared_ptr<const Pcm> decodeWav(std::vector<std::uint8_t> bytes, int sampleRate) {
  if (bytes.empty() || bytes.size() > kMaxWavFileBytes) return nullptr;
  const SoundLibraries* libraries = soundLibraries();
  if (!libraries) return nullptr;
  const SoundLibraries& sdl = *libraries;
  clampChunkSizes(bytes);
  SDL_AudioSpec format;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  SDL_RWops* source = sdl.SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!source || !sdl.SDL_LoadWAV_RW(source, 1, &format, &buffer, &length)) return nullptr;
  std::shared_ptr<Pcm> pcm;
  const std::size_t frameBytes = SDL_AUDIO_BITSIZE(format.format) / 8 * format.channels;
  const double seconds =
      frameBytes && format.freq > 0 ? double(length / frameBytes) / format.freq : 0;
  if (seconds > 0 && seconds <= kMaxWavSeconds && format.freq <= kMaxWavRate) {
    auto decoded = std::make_shared<Pcm>();
    decoded->samples.reserve(static_cast<std::size_t>(seconds * sampleRate + 1024) * 2);
    if (convert(sdl, buffer, length, format, sampleRate, decoded->samples) &&
        decoded->frames() > 0) {
      decoded->samples.resize(decoded->frames() * 2);
      pcm = std::move(decoded);
    }
  }
  sdl.SDL_FreeWAV(buffer);
  return pcm;
}

}  // namespace audio
