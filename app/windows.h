#pragma once

namespace forms {
class Application;
}
namespace game {
class Random;
}
namespace screens {
struct ClassVariables;
}
namespace sound {
class MediaSystem;
}

namespace app {

// Registers every window of the game by name, wired to one another as the game plays them.
void registerWindows(forms::Application& app, sound::MediaSystem& media, game::Random& random,
                     screens::ClassVariables& classVariables);
// The program has no start-up routine of its own: the title window takes it from here.
void showTitle(forms::Application& app);

}  // namespace app
