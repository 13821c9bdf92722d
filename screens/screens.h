#pragma once

#include "screens/class_variables.h"
// What the table's handlers call into these windows.
#include "screens/leaving.h"
#include "screens/prizes.h"

namespace forms {
class Application;
}

namespace sound {
class MediaSystem;
}

namespace screens {

// Makes the windows around the table loadable by name, Form2 to Form8.
void registerScreens(forms::Application& app, sound::MediaSystem& media, ClassVariables& vars);

}  // namespace screens
