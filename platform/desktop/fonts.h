#pragma once

#include <QFont>

#include "platform/forms/font.h"

namespace desktop {

// Registers the fonts built into the program. The table asks for "Comic Sans MS" and
// "Bookman Old Style"; they are drawn with the bundled look-alikes on every machine.
void registerBundledFonts();
QFont toQFont(const forms::Font& font);

}  // namespace desktop
