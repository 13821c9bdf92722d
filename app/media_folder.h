#pragma once

#include <filesystem>
#include <optional>

namespace app {

// The game reads its sounds and melodies by bare name from the working directory. A player who
// starts it where none of them lie, as a desktop launcher or a plain `twentyone` in a terminal
// does, gets the installed set instead: the folder to move to, if there is one to move to.
std::optional<std::filesystem::path> mediaFolderToEnter(const std::filesystem::path& workingDir,
                                                        const std::filesystem::path& installed);

// The installed media folder, found beside the program as `cmake --install` lays it out.
std::filesystem::path installedMediaFolder(const std::filesystem::path& programDir);

}  // namespace app
