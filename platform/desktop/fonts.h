#pragma once

#include <QFont>
#include <QString>
#include <string>

#include "platform/forms/font.h"

namespace desktop {

// Registers the look-alike fonts, built into the program or from the system's font packages.
// The table asks for "Comic Sans MS" and "Bookman Old Style"; they are drawn with Comic Neue and
// TeX Gyre Bonum on every machine.
void registerLookAlikeFonts();
QFont toQFont(const forms::Font& font);

// A text of the game as Qt shows it. The first text with Cyrillic letters on a machine with no
// font to draw them says so on standard error, once.
QString toQText(const std::string& text);

}  // namespace desktop
