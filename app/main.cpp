// Twenty-One: twenty-one against the bank with a 36-card deck.

#include <QApplication>
#include <QEvent>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <system_error>
#include <utility>

#include "app/command_line.h"
#include "app/media_folder.h"
#include "app/windows.h"
#include "game/mixing_random.h"
#include "platform/audio/sdl_engine.h"
#include "platform/desktop/binding.h"
#include "platform/desktop/desktop_services.h"
#include "platform/desktop/fonts.h"
#include "platform/desktop/termination_signals.h"
#include "platform/desktop/window_manager.h"
#include "platform/forms/application.h"
#include "platform/forms/system_clock.h"
#include "screens/class_variables.h"
#include "sound/media_system.h"

namespace {

// Runs `then` once, when the first window of the program comes on screen.
class FirstExpose : public QObject {
 public:
  explicit FirstExpose(std::function<void()> then) : then_(std::move(then)) {
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && then_) {
      qApp->removeEventFilter(this);
      std::exchange(then_, nullptr)();
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> then_;
};

// The whole game, from the title to its end; returns the program's status.
int play() {
  QApplication::setApplicationName(QStringLiteral("Twenty-One"));
  QApplication::setDesktopFileName(QStringLiteral(TWENTYONE_APP_ID));
  // The program ends only when the game says so.
  QApplication::setQuitOnLastWindowClosed(false);
  desktop::registerLookAlikeFonts();

  // Where no folder can be entered the game plays silent, as it does without media files.
  std::error_code ignored;
  const auto mediaFolder = app::mediaFolderToEnter(
      std::filesystem::current_path(ignored),
      app::installedMediaFolder(QApplication::applicationDirPath().toStdU16String()));
  if (mediaFolder) std::filesystem::current_path(*mediaFolder, ignored);

  forms::SystemClock clock;
  desktop::DesktopServices services(QStringLiteral("Twenty-One"));
  forms::Application app(clock, services);
  desktop::Binding binding(app);
  desktop::TerminationSignals terminationSignals;

  audio::SdlEngine::Options sound;
  sound.startAtOnce = false;
  audio::SdlEngine engine(sound);
  // The device and the soundfont open once the title is on screen, so they do not slow its
  // coming; its melody is already asked for by then and starts with it.
  FirstExpose startSound([&engine] { engine.start(); });
  sound::MediaSystem media(app, engine);
  game::MixingRandom random;

  screens::ClassVariables classVariables;
  app::registerWindows(app, media, random, classVariables);

  app::showTitle(app);
  const int status = app.ended() ? 0 : QApplication::exec();
  app.unloadAll();
  return status;
}

}  // namespace

int main(int argc, char* argv[]) {
  // Answered with no display at all, as on a console or in a package's checks.
  if (const auto answered = app::answerCommandLine(argc, argv, std::cout)) return *answered;
  if (const auto message = app::missingDisplay(std::getenv)) {
    std::cerr << *message;
    return 1;
  }
  QApplication qt(argc, argv);
  const int status = play();
  // The game has closed its sound, windows and lock. Qt 6.4's Wayland client can wait for ever
  // on its event thread as it disconnects, leaving the game running with no window; the
  // compositor cleans up after a client that just ends.
  if (desktop::onWayland()) desktop::endAtOnce(status);
  return status;
}
