/*
 * Checks the command line and environment before any window system is touched. answerCommandLine
 * prints the usage or version and returns status 0, or returns nothing so the game starts.
 * missingDisplay returns a message only on non-Apple Unix when no display variable is set, and
 * nothing otherwise. Because the variable lookup is passed in, a caller can supply its own.
 */
#include "app/command_line.h"

#include <string_view>

namespace app {

namespace {

constexpr std::string_view kUsage =
    "Usage: twentyone [--help] [--version]\n"
    "\n"
    "Twenty-one against the bank with a 36-card deck, in English or Russian.\n"
    "\n"
    "The game plays the sound cues (1.wav to 12.wav) and melodies (0.mid to 7.mid) it finds in\n"
    "the folder it starts in; its launcher starts it in the installed set. Melodies need a\n"
    "General MIDI soundfont: those named in SDL_SOUNDFONTS (separated by ':') are tried first,\n"
    "then the system's. It saves nothing, and only one copy runs at a time for each user.\n"
    "\n"
    "  --help     show this and end\n"
    "  --version  show the version and end\n"
    "\n"
    "See twentyone(6) for the rules, the keys and the files.\n";

}  // namespace

// Scans left to right and answers only the first of --help, -h or --version, so "x --version
// --help" prints the version alone. Any other argument is skipped.
std::optional<int> answerCommandLine(int argc, const char* const* argv, std::ostream& out) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--help" || argument == "-h") {
      out << kUsage;
      return 0;
    }
    if (argument == "--version") {
      out << "twentyone " << TWENTYONE_VERSION << "\n";
      return 0;
    }
  }
  return std::nullopt;
}

std::optional<std::string> missingDisplay(const std::function<const char*(const char*)>& getenv) {
#if defined(__unix__) && !defined(__APPLE__)
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* value = getenv(name);
    // An empty value counts as unset. A non-empty QT_QPA_PLATFORM alone is also enough to let the
    // game start.
    if (value && *value) return std::nullopt;
  }
  return std::string(
      "twentyone: no display to open the game's windows on (neither DISPLAY nor WAYLAND_DISPLAY "
      "is set).\nStart it from a desktop session, or over ssh with -X.\n");
#else
  (void)getenv;
  return std::nullopt;
#endif
}

}  // namespace app
