#pragma once

#include <array>
#include <string_view>

namespace assets {

// Every sound and melody the game opens, by the bare name it looks for in the working directory.
inline constexpr std::array<std::string_view, 18> kMediaFiles{
    "1.wav",  "3.wav", "5.wav", "6.wav", "7.wav", "8.wav", "9.wav", "10.wav", "11.wav",
    "12.wav", "0.mid", "1.mid", "2.mid", "3.mid", "4.mid", "5.mid", "6.mid",  "7.mid",
};

}  // namespace assets
