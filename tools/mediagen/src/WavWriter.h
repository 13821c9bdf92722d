#pragma once

#include "Dsp.h"

#include <filesystem>

namespace mediagen {

// Mono 16-bit PCM; the signal must already lie within [-1, 1].
void writeWav(const std::filesystem::path& path, const Signal& signal);

}  // namespace mediagen
