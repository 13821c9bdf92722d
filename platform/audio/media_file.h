#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace audio {

// Media files come from the player's folder and may be anything: a FIFO that never answers, a
// link to an endless device, a sparse file of gigabytes. Only regular files up to a cap are read.

// A look without opening, cheap enough for the window's thread: a regular file of 1 to
// maxBytes bytes.
bool mayBeMediaFile(const std::string& path, std::size_t maxBytes);

// Why the file at `path` is no such file, in words for the player; empty when it is one, or when
// there is nothing there at all.
std::string refusalOf(const std::string& path, std::size_t maxBytes);

// The whole file, opened without blocking; nothing unless it is still such a file.
std::optional<std::vector<std::uint8_t>> readMediaFile(const std::string& path,
                                                       std::size_t maxBytes);

}  // namespace audio
