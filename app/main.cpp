// Twenty-One: twenty-one against the bank with a 36-card deck.

#include <QApplication>
#include <memory>

#include "game/mixing_random.h"
#include "platform/audio/sdl_engine.h"
#include "platform/desktop/binding.h"
#include "platform/desktop/desktop_services.h"
#include "platform/desktop/fonts.h"
#include "platform/forms/application.h"
#include "platform/forms/system_clock.h"
#include "sound/media_system.h"
#include "table/form1.h"

int main(int argc, char* argv[]) {
  QApplication qt(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Twenty-One"));
  QApplication::setDesktopFileName(QStringLiteral("twentyone"));
  // The program ends only when the game says so.
  QApplication::setQuitOnLastWindowClosed(false);
  desktop::registerBundledFonts();

  forms::SystemClock clock;
  desktop::DesktopServices services(QStringLiteral("Twenty-One"));
  forms::Application app(clock, services);
  desktop::Binding binding(app);

  audio::SdlEngine engine;
  sound::MediaSystem media(app, engine);
  game::MixingRandom random;

  app.registerForm(table::Form1::kName, [&](forms::Application& a) {
    return std::make_unique<table::Form1>(a, media, random);
  });

  app.show(table::Form1::kName);
  // The table music starts with the table, as the title window will hand it over.
  if (auto* table = app.find<table::Form1>(table::Form1::kName)) {
    table->table.MMControl2.FileName = "1.mid";
    table->table.MMControl2.Command("Open");
    table->table.MMControl2.Command("Play");
  }
  const int status = app.ended() ? 0 : QApplication::exec();
  app.unloadAll();
  return status;
}
