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
  const std::size_t frameBytes = SDL_AUDIO_BITSIZE(format.format) / 8 * format.channels;
  // SDL takes whole frames only: 64 KiB is no multiple of a frame of 3 or 6 channels.
  const std::size_t piece = std::max<std::size_t>(1, (64 << 10) / frameBytes) * frameBytes;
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
  for (std::size_t at = 0; ok && at < whole; at += piece) {
    const std::size_t n = std::min(piece, whole - at);
    ok = sdl.SDL_AudioStreamPut(stream, in + at, static_cast<int>(n)) == 0;
    drain();
  }
  // SDL's resampler keeps back the last tens of milliseconds of a low rate even at the flush:
  // a fifth of a second of silence pushes them out, and is cut off again below. (Silence is
  // zero in every format but unsigned 8 bits.)
  const std::size_t paddingFrames = static_cast<std::size_t>(format.freq) / 5 + 1;
  std::vector<Uint8> silence(paddingFrames * frameBytes,
                             format.format == AUDIO_U8 ? Uint8{0x80} : Uint8{0});
  if (ok)
    ok = sdl.SDL_AudioStreamPut(stream, silence.data(), static_cast<int>(silence.size())) == 0;
  if (ok) ok = sdl.SDL_AudioStreamFlush(stream) == 0;
  if (ok) drain();
  sdl.SDL_FreeAudioStream(stream);
  const auto frames = static_cast<std::size_t>(
      (static_cast<std::uint64_t>(whole / frameBytes) * sampleRate + format.freq / 2) /
      format.freq);
  if (out.size() > 2 * frames) out.resize(2 * frames);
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

std::shared_ptr<const Pcm> decodeWav(std::vector<std::uint8_t> bytes, int sampleRate,
                                     std::string* why) {
  const auto refuse = [&](std::string reason) -> std::shared_ptr<const Pcm> {
    if (why) *why = std::move(reason);
    return nullptr;
  };
  if (bytes.empty()) return refuse("it is empty");
  if (bytes.size() > kMaxWavFileBytes) return refuse("it is larger than 64 MiB");
  const SoundLibraries* libraries = soundLibraries();
  if (!libraries) return refuse("SDL2 is not installed");
  const SoundLibraries& sdl = *libraries;
  clampChunkSizes(bytes);
  SDL_AudioSpec format;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  SDL_RWops* source = sdl.SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!source || !sdl.SDL_LoadWAV_RW(source, 1, &format, &buffer, &length)) {
    return refuse(std::string("SDL cannot read it: ") + sdl.SDL_GetError());
  }
  std::shared_ptr<Pcm> pcm;
  const std::size_t frameBytes = SDL_AUDIO_BITSIZE(format.format) / 8 * format.channels;
  const double seconds =
      frameBytes && format.freq > 0 ? double(length / frameBytes) / format.freq : 0;
  if (seconds <= 0) {
    refuse("it holds no sound");
  } else if (seconds > kMaxWavSeconds) {
    refuse("it lasts longer than two minutes");
  } else if (format.freq > kMaxWavRate) {
    refuse("its rate of " + std::to_string(format.freq) + " Hz is beyond any sound card's");
  } else {
    auto decoded = std::make_shared<Pcm>();
    // Room for the silence pushed through after the cue too, or the last drain doubles it all.
    decoded->samples.reserve(
        static_cast<std::size_t>(seconds * sampleRate + sampleRate / 5 + 1024) * 2);
    if (convert(sdl, buffer, length, format, sampleRate, decoded->samples) &&
        decoded->frames() > 0) {
      decoded->samples.resize(decoded->frames() * 2);
      pcm = std::move(decoded);
    } else {
      refuse(std::string("SDL cannot convert it: ") + sdl.SDL_GetError());
    }
  }
  sdl.SDL_FreeWAV(buffer);
  return pcm;
}

}  // namespace audio
