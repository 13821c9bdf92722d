#include "platform/audio/pcm.h"

#include <SDL.h>

#include <cstring>

namespace audio {

std::shared_ptr<const Pcm> loadWav(const std::string& path, int sampleRate) {
  SDL_AudioSpec format;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(path.c_str(), &format, &buffer, &length)) return nullptr;
  std::shared_ptr<Pcm> pcm;
  SDL_AudioCVT cvt;
  if (length > 0 && SDL_BuildAudioCVT(&cvt, format.format, format.channels, format.freq,
                                      AUDIO_F32SYS, 2, sampleRate) >= 0) {
    // SDL converts in place in a buffer it may need larger than the input.
    std::vector<Uint8> work(static_cast<std::size_t>(length) * std::max(1, cvt.len_mult));
    std::memcpy(work.data(), buffer, length);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (SDL_ConvertAudio(&cvt) == 0 && cvt.len_cvt > 0) {
      pcm = std::make_shared<Pcm>();
      pcm->samples.resize(static_cast<std::size_t>(cvt.len_cvt) / sizeof(float));
      std::memcpy(pcm->samples.data(), work.data(), pcm->samples.size() * sizeof(float));
      if (pcm->frames() == 0) pcm.reset();
    }
  }
  SDL_FreeWAV(buffer);
  return pcm;
}

}  // namespace audio
