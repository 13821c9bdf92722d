#include "platform/audio/soundfont.h"

#include <filesystem>

namespace audio {

const std::vector<std::string>& defaultSoundfontPaths() {
  static const std::vector<std::string> paths{
      "/usr/share/sounds/sf2/default-GM.sf2",        "/usr/share/sounds/sf2/TimGM6mb.sf2",
      "/usr/share/sounds/sf2/FluidR3_GM.sf2",        "/usr/share/soundfonts/default.sf2",
      "/usr/share/soundfonts/FluidR3_GM.sf2",        "/usr/share/sounds/sf3/default-GM.sf3",
      "/usr/share/sounds/sf3/MuseScore_General.sf3", "/usr/local/share/soundfonts/default.sf2",
  };
  return paths;
}

std::string findSoundfont(const std::vector<std::string>& candidates) {
  for (const std::string& path : candidates.empty() ? defaultSoundfontPaths() : candidates) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(path, ec) && std::filesystem::file_size(path, ec) > 0) {
      return path;
    }
  }
  return {};
}

}  // namespace audio
