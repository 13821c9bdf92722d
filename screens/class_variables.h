#pragma once

#include <cstdint>

namespace screens {

// Variables of window classes that outlive every window of their class: closing and reopening
// a window goes on counting where it stopped.
struct ClassVariables {
  int BlinkCount = 0;          // Form3
  std::int16_t BlinkTick = 0;  // Form8
};

}  // namespace screens
