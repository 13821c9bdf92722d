// The game's windows bound to real ones, with the windows a round reaches only by luck opened on a
// line of input, so that a script can look at them and click them as a player would:
//   prize MONEY   what the table's "Advantage" does for a player with that much money
//   show FORM     shows a window by name (Form8, the dealer's twenty-one; Form4, the farewell)
// Sound is silent. The program ends with its input or when the game ends.
// Usage: rare_windows   (in the media folder, under any display Qt can open)

#include <unistd.h>

#include <QApplication>
#include <QSocketNotifier>
#include <iostream>
#include <sstream>
#include <string>

#include "app/windows.h"
#include "game/mixing_random.h"
#include "platform/audio/silent_engine.h"
#include "platform/desktop/binding.h"
#include "platform/desktop/desktop_services.h"
#include "platform/desktop/fonts.h"
#include "platform/desktop/window_manager.h"
#include "platform/forms/application.h"
#include "platform/forms/system_clock.h"
#include "screens/class_variables.h"
#include "screens/prizes.h"
#include "sound/media_system.h"

int main(int argc, char* argv[]) {
  QApplication qt(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Twenty-One"));
  QApplication::setQuitOnLastWindowClosed(false);
  desktop::registerLookAlikeFonts();

  forms::SystemClock clock;
  desktop::DesktopServices services(QStringLiteral("Twenty-One"));
  forms::Application app(clock, services);
  desktop::Binding binding(app);
  audio::SilentEngine engine;
  sound::MediaSystem media(app, engine);
  game::MixingRandom random;
  screens::ClassVariables classVariables;
  app::registerWindows(app, media, random, classVariables);

  // Read by hand, a line at a time: a stream's buffer could hold a second line the notifier
  // would never announce.
  std::string pending;
  QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
  QObject::connect(&input, &QSocketNotifier::activated, [&] {
    char chunk[256];
    const ssize_t got = ::read(STDIN_FILENO, chunk, sizeof chunk);
    if (got <= 0) {
      input.setEnabled(false);
      QCoreApplication::exit(0);
      return;
    }
    pending.append(chunk, static_cast<std::size_t>(got));
    for (auto end = pending.find('\n'); end != std::string::npos; end = pending.find('\n')) {
      std::istringstream line(pending.substr(0, end));
      pending.erase(0, end + 1);
      std::string command, argument;
      line >> command >> argument;
      if (command == "prize") {
        app.dispatch([&app, money = std::stoi(argument)] { screens::claimPrize(app, money); });
      } else if (command == "show") {
        app.dispatch([&app, argument] { app.show(argument); });
      } else {
        std::cerr << "rare_windows: not a command: " << command << "\n";
      }
    }
  });

  const int status = QApplication::exec();
  app.unloadAll();
  if (desktop::onWayland()) desktop::endAtOnce(status);  // as the game does
  return status;
}
