#pragma once

namespace forms {

// Windows lay out in twips; 15 make one logical pixel.
inline constexpr double kTwipsPerPixel = 15;

}  // namespace forms
