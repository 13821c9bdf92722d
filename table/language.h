#pragma once

#include "assets/texts.h"

namespace table {

class Form1;

using Language = assets::Language;

// Rewrites the nineteen texts that change with the language, in their order: the two window
// titles, the menu captions and the button captions.
void switchLanguage(Form1& window, Language language);

// Names the money, stake and points labels and every card for screen readers, in the language.
void describe(Form1& window, Language language);

}  // namespace table
