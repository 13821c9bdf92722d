#pragma once

namespace forms {
class Control;
}

namespace screens {

// Centres a full-screen picture on the screen by its own size, top first. Fractions are kept and
// a picture larger than the screen overhangs equally on both sides.
void centreOnScreen(forms::Control& picture);

}  // namespace screens
