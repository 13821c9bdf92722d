// Every window of the game in a real window with its pictures in place, saved as PNG files to
// look at (tests/window-shots in the build folder).

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QScreen>
#include <set>

#include "app/windows.h"
#include "game/mixing_random.h"
#include "platform/audio/silent_engine.h"
#include "platform/desktop/binding.h"
#include "platform/desktop/fonts.h"
#include "platform/desktop/form_window.h"
#include "platform/forms/application.h"
#include "platform/forms/shape.h"
#include "platform/forms/system_clock.h"
#include "platform/forms/testing/test_services.h"
#include "screens/class_variables.h"
#include "screens/prizes.h"
#include "sound/media_system.h"
#include "table/appearance.h"
#include "table/form1.h"

namespace {

class Windows {
 public:
  Windows() {
    desktop::registerBundledFonts();
    const QSize screen = QGuiApplication::primaryScreen()->size();
    services.screenWidth = screen.width() * 15.0;
    services.screenHeight = screen.height() * 15.0;
    app::registerWindows(app, media, random, vars);
    QDir().mkpath(QStringLiteral(TWENTYONE_SHOTS_DIR));
  }
  ~Windows() { app.unloadAll(); }

  // Shows the window, lets the desktop draw it, saves it and says how colourful it is.
  int shoot(const std::string& form, const std::string& file) {
    app.show(form);
    desktop::FormWindow* window = binding.window(*app.find(form));
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 300 || (!window->isVisible() && clock.elapsed() < 5000)) {
      QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    const QImage image = window->grab().toImage();
    image.save(QStringLiteral(TWENTYONE_SHOTS_DIR "/") + QString::fromStdString(file) + ".png");
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); y += 3) {
      for (int x = 0; x < image.width(); x += 3) colours.insert(image.pixel(x, y));
    }
    return static_cast<int>(colours.size());
  }

  table::Form1& table() { return *app.find<table::Form1>("Form1"); }

  forms::SystemClock clock;
  forms::testing::TestServices services;
  forms::Application app{clock, services};
  desktop::Binding binding{app};
  audio::SilentEngine engine{false};
  sound::MediaSystem media{app, engine};
  game::MixingRandom random;
  screens::ClassVariables vars;
};

TEST(WindowPictures, EveryWindowShowsItsPictures) {
  int argc = 1;
  char name[] = "window_pictures_test";
  char* argv[] = {name, nullptr};
  QApplication qt(argc, argv);
  Windows w;

  EXPECT_GT(w.shoot("Form2", "title"), 50);
  // The pointer over the title turns up a card.
  w.app.moveOver(*w.app.find("Form2")->find<forms::Control>("Image1"));
  EXPECT_GT(w.shoot("Form2", "title-card-revealed"), 50);

  w.app.load("Form1");
  game::Table& t = w.table().table;
  // A round in full: the player's cards below, the dealer's above, the open card by the deck.
  const int player[][2] = {{0, 1}, {4, 2}, {1, 3}, {6, 0}};
  const int dealer[][2] = {{8, 0}, {3, 1}, {2, 2}};
  for (int i = 0; i < 4; ++i) {
    forms::Picture& card = t.face(player[i][0], player[i][1]);
    card.Left = 360 + 1080 * i;
    card.Visible = true;
  }
  for (int i = 0; i < 3; ++i) {
    forms::Picture& card = t.face(dealer[i][0], dealer[i][1]);
    card.Left = 360 + 1080 * i;
    card.Top = 360;
    card.Visible = true;
  }
  forms::Picture& open = t.face(7, 3);
  open.Left = 8000;
  open.Top = 1200;
  open.Visible = true;
  for (int slot = 3; slot < 8; ++slot) t.back(0, slot).Visible = true;
  t.Label1[0].Caption = "13";
  t.Label1[1].Caption = "25";
  t.StatusBar1.SimpleText = " You has play 1 once ";
  EXPECT_GT(w.shoot("Form1", "table-cards-dealt"), 100);

  // Each back design over a whole fan, and each table surface.
  for (int slot = 0; slot < 8; ++slot) {
    for (int d = 0; d < 4; ++d) t.back(d, slot).Visible = false;
  }
  for (int d = 0; d < 4; ++d) {
    for (int slot = 0; slot < 8; ++slot) t.back(d, slot).Visible = true;
    EXPECT_GT(w.shoot("Form1", "table-back-" + std::to_string(d)), 50);
    for (int slot = 0; slot < 8; ++slot) t.back(d, slot).Visible = false;
  }
  // Every finish of the "Table" menu with its points colours, the last on a chosen colour.
  w.services.colorAnswer = forms::Color::rgb(128, 0, 64);
  for (int option = 1; option <= 5; ++option) {
    w.app.dispatch([&] { table::selectFinish(w.table(), option); });
    EXPECT_GT(w.shoot("Form1", "table-surface-" + std::to_string(option)), 20);
  }

  // The prize windows as their openers centre them.
  w.app.load("Form3").find<forms::Shape>("Shape2")->Visible = true;
  EXPECT_GT(w.shoot("Form3", "prize"), 50);
  w.app.click(*w.app.find("Form3")->find<forms::Control>("Image2"));
  EXPECT_GT(w.shoot("Form5", "prize-tall"), 50);
  w.app.dispatch([&] { screens::claimPrize(w.app, 5000); });
  EXPECT_GT(w.shoot("Form7", "big-prize"), 50);
  w.app.click(*w.app.find("Form7")->find<forms::Control>("Image2"));
  EXPECT_GT(w.shoot("Form6", "prize-wide"), 50);
  EXPECT_GT(w.shoot("Form8", "dealers-twenty-one"), 50);
  EXPECT_GT(w.shoot("Form4", "farewell"), 50);
}

}  // namespace
