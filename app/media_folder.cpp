#include "app/media_folder.h"

#include <system_error>

#include "sound/cue_table.h"

namespace app {

namespace {

bool holdsAnyMediaFile(const std::filesystem::path& dir) {
  std::error_code error;
  for (std::string_view name : sound::kMediaFiles) {
    // Only a look at the entry: a player's file is opened, if at all, by its device.
    const auto type = std::filesystem::symlink_status(dir / name, error).type();
    if (type != std::filesystem::file_type::not_found && type != std::filesystem::file_type::none)
      return true;
  }
  return false;
}

}  // namespace

std::optional<std::filesystem::path> mediaFolderToEnter(const std::filesystem::path& workingDir,
                                                        const std::filesystem::path& installed) {
  if (holdsAnyMediaFile(workingDir) || !holdsAnyMediaFile(installed)) return std::nullopt;
  return installed;
}

std::filesystem::path installedMediaFolder(const std::filesystem::path& programDir) {
  return programDir / TWENTYONE_MEDIA_FROM_PROGRAM;
}

}  // namespace app
