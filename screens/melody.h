#pragma once

#include <string_view>

namespace forms {
class Application;
}

namespace sound {
class MediaDevice;
}

namespace screens {

inline constexpr const char* kTableName = "Form1";

// Opens the file on the device and plays it, without closing the device first.
void startMelody(sound::MediaDevice& device, std::string_view file);
// The table window's music device, or nothing while the table window is not loaded.
sound::MediaDevice* tableMusic(forms::Application& app);

}  // namespace screens
