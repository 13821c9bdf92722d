#pragma once

#include <filesystem>

namespace mediagen {

// Writes the short sound effects (the numbered .wav files) into `directory`.
void writeCues(const std::filesystem::path& directory);

}  // namespace mediagen
