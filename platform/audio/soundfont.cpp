/*
 * Builds the ordered list of General MIDI soundfont paths to try and keeps those that name a
 * non-empty regular file. The player's list is split on the platform's separators and the usual
 * places are appended after it. On Windows the environment, the system folder and the program
 * folder are read through the wide API and turned into UTF-8. pathOf then turns each UTF-8
 * candidate back into a filesystem path, so its bytes are not read again in the ANSI code page.
 */
#include "platform/audio/soundfont.h"

#include <cstdlib>
#include <filesystem>

#ifdef _WIN32
#include <windows.h>
#endif

namespace audio {

namespace {

#ifdef _WIN32
// Only ';' separates here, because ':' follows every drive letter in a Windows path.
constexpr const char* kSeparators = ";";

// Candidates are UTF-8, as FluidSynth takes file names on Windows; the ANSI code page would lose
// a Cyrillic user name in the program's folder.
std::string utf8(const std::wstring& wide) {
  if (wide.empty()) return {};
  // The first call has no buffer and only measures. The second fills a string of exactly that many
  // bytes, with no terminator, because the input length is passed explicitly. A failed measure
  // gives size 0 and so an empty string.
  const int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string narrow(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), narrow.data(), size,
                      nullptr, nullptr);
  return narrow;
}

std::filesystem::path pathOf(const std::string& candidate) {
  // Building from a u8string makes the path read the bytes as UTF-8 rather than in the ANSI code
  // page.
  return std::filesystem::path(std::u8string(candidate.begin(), candidate.end()));
}

// Straight from the process's own wide environment: the C runtime's copy may have passed
// through the ANSI code page.
std::string environment(const wchar_t* name) {
  // With no buffer the call returns the size including the terminating null, 3 for "ab"; the
  // second call then returns 2, the length without it. A length at or above the buffer size means
  // the value grew between the two calls, and the variable is treated as unset.
  const DWORD size = GetEnvironmentVariableW(name, nullptr, 0);
  if (size == 0) return {};
  std::wstring value(size, L'\0');
  const DWORD length = GetEnvironmentVariableW(name, value.data(), size);
  if (length == 0 || length >= size) return {};
  value.resize(length);
  return utf8(value);
}

std::string systemFolder() {
  std::wstring path(MAX_PATH, L'\0');
  const UINT length = GetSystemDirectoryW(path.data(), static_cast<UINT>(path.size()));
  // A length at or past the buffer means the buffer was too small, and the system folder is then
  // left out.
  if (length == 0 || length >= path.size()) return {};
  path.resize(length);
  return utf8(path);
}

std::string programFolder() {
  std::wstring path(MAX_PATH, L'\0');
  // GetModuleFileNameW truncates a path that does not fit and returns the buffer size, so the
  // buffer doubles (260, 520, ...) until the returned length comes back smaller.
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  // parent_path drops the executable's own name, leaving the folder it sits in.
  return utf8(std::filesystem::path(path).parent_path().wstring());
}

// Windows carries no SF2 of its own: first the one shipped beside the program, then Windows' own
// General MIDI set, which FluidSynth reads when it is built with libinstpatch.
std::vector<std::string> usualPlaces() {
  std::vector<std::string> places;
  if (const std::string program = programFolder(); !program.empty()) {
    places.push_back(program + "\\" + kShippedSoundfont);
  }
  if (const std::string system = systemFolder(); !system.empty()) {
    places.push_back(system + "\\drivers\\gm.dls");
  }
  return places;
}
#else
// Either ';' or ':' ends a path here.
constexpr const char* kSeparators = ";:";

std::filesystem::path pathOf(const std::string& candidate) { return candidate; }

std::vector<std::string> usualPlaces() {
  return {
      "/usr/share/sounds/sf2/default-GM.sf2",        "/usr/share/sounds/sf2/TimGM6mb.sf2",
      "/usr/share/sounds/sf2/FluidR3_GM.sf2",        "/usr/share/soundfonts/default.sf2",
      "/usr/share/soundfonts/FluidR3_GM.sf2",        "/usr/share/sounds/sf3/default-GM.sf3",
      "/usr/share/sounds/sf3/MuseScore_General.sf3", "/usr/local/share/soundfonts/default.sf2",
  };
}
#endif

std::string namedSoundfonts() {
#ifdef _WIN32
  return environment(L"SDL_SOUNDFONTS");
#else
  const char* named = std::getenv("SDL_SOUNDFONTS");
  return named ? named : "";
#endif
}

}  // namespace

std::vector<std::string> soundfontCandidates(const char* named) {
  std::vector<std::string> candidates;
  const std::string list = named ? named : "";
  // Empty pieces are skipped: "a.sf2;;b.sf2:" gives a.sf2 and b.sf2. begin steps one past each
  // separator, and a trailing separator ends the loop at the list's size.
  for (std::size_t begin = 0; begin < list.size();) {
    std::size_t end = list.find_first_of(kSeparators, begin);
    if (end == std::string::npos) end = list.size();
    if (end > begin) candidates.push_back(list.substr(begin, end - begin));
    begin = end + 1;
  }
  // The usual places always come after the named ones, so the player's own choices are tried
  // first.
  const auto usual = usualPlaces();
  candidates.insert(candidates.end(), usual.begin(), usual.end());
  return candidates;
}

std::vector<std::string> soundfontsToTry(const std::vector<std::string>& candidates) {
  // An empty list means the default: the paths in SDL_SOUNDFONTS, followed by the usual places.
  const auto& tried =
      candidates.empty() ? soundfontCandidates(namedSoundfonts().c_str()) : candidates;
  std::vector<std::string> found;
  for (const std::string& candidate : tried) {
    const auto path = pathOf(candidate);
    std::error_code ec;
    // Errors are reported through ec instead of being thrown, so a missing or unreadable path is
    // simply skipped; a zero-length file is skipped too.
    if (std::filesystem::is_regular_file(path, ec) && std::filesystem::file_size(path, ec) > 0) {
      found.push_back(candidate);
    }
  }
  return found;
}

}  // namespace audio
