#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>

namespace app {

// What the game answers on its command line before it touches any window system: its usage for
// --help, its name and version for --version. Returns the program's status when it has answered,
// nothing when the game is to start (any other argument is the window system's own).
std::optional<int> answerCommandLine(int argc, const char* const* argv, std::ostream& out);

// Where a Unix desktop names no display (no DISPLAY, no WAYLAND_DISPLAY, no platform asked for),
// what to tell the player instead of letting the window system abort; nothing elsewhere.
std::optional<std::string> missingDisplay(const std::function<const char*(const char*)>& getenv);

}  // namespace app
