/*
 * Runs fuzz bytes through the real SDL engine the way the game plays media: the bytes are written
 * to a temp file named per process plus the kind's suffix, opened by name, played and then
 * removed. The engine is built once per process without an output device and is shared by every
 * call.
 */
#include "tests/fuzz/media_input.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "platform/audio/sdl_engine.h"

namespace fuzz {

namespace {

audio::SdlEngine& engine() {
  static const auto instance = [] {
    audio::SdlEngine::Options options;
    options.openDevice = false;
    return std::make_unique<audio::SdlEngine>(options);
  }();
  return *instance;
}

}  // namespace

void playMediaInput(const std::uint8_t* data, std::size_t size, const std::string& suffix) {
  // The engine reads files by name, as the game gives them; one file per process.
  static const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("media-input-" + std::to_string(::getpid()));
  const std::string file = path.string() + suffix;
  {
    // The stream closes at the end of this block, so the bytes are on disk before the engine opens
    // the file.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  audio::SdlEngine& e = engine();
  const audio::VoiceId voice = e.open(file);
  e.waitUntilReady();
  if (voice != audio::kNoVoice) {
    std::vector<float> out(2 * 4096);
    e.play(voice);
    for (int i = 0; i < 8; ++i) e.render(out.data(), 4096);
    e.rewind(voice);
    e.play(voice);
    e.render(out.data(), 512);
    e.close(voice);
    e.render(out.data(), 512);
  }
  std::filesystem::remove(file);
}

}  // namespace fuzz
