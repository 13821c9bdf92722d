#include "platform/audio/soundfont.h"

#include <cstdlib>
#include <filesystem>

namespace audio {

namespace {

#ifdef _WIN32
constexpr const char* kSeparators = ";";
#else
constexpr const char* kSeparators = ";:";
#endif

const char* const kUsualPlaces[] = {
    "/usr/share/sounds/sf2/default-GM.sf2",        "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",        "/usr/share/soundfonts/default.sf2",
    "/usr/share/soundfonts/FluidR3_GM.sf2",        "/usr/share/sounds/sf3/default-GM.sf3",
    "/usr/share/sounds/sf3/MuseScore_General.sf3", "/usr/local/share/soundfonts/default.sf2",
};

}  // namespace

std::vector<std::string> soundfontCandidates(const char* named) {
  std::vector<std::string> candidates;
  const std::string list = named ? named : "";
  for (std::size_t begin = 0; begin < list.size();) {
    std::size_t end = list.find_first_of(kSeparators, begin);
    if (end == std::string::npos) end = list.size();
    if (end > begin) candidates.push_back(list.substr(begin, end - begin));
    begin = end + 1;
  }
  candidates.insert(candidates.end(), std::begin(kUsualPlaces), std::end(kUsualPlaces));
  return candidates;
}

std::string findSoundfont(const std::vector<std::string>& candidates) {
  const auto& tried =
      candidates.empty() ? soundfontCandidates(std::getenv("SDL_SOUNDFONTS")) : candidates;
  for (const std::string& path : tried) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(path, ec) && std::filesystem::file_size(path, ec) > 0) {
      return path;
    }
  }
  return {};
}

}  // namespace audio
