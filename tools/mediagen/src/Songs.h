#pragma once

#include <filesystem>

namespace mediagen {

// Writes the melodies (the numbered .mid files) into `directory`.
void writeSongs(const std::filesystem::path& directory);

}  // namespace mediagen
