// Every window of the game in a real window with its pictures in place, saved as PNG files to
// look at (tests/window-shots in the build folder), and measured on the screen.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QScreen>
#include <algorithm>
#include <set>
#include <vector>

#include "app/windows.h"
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
#include "tests/support/rigged_random.h"

namespace {

class Windows {
 public:
  Windows() {
    desktop::registerLookAlikeFonts();
    const QSize screen = QGuiApplication::primaryScreen()->size();
    services.screenWidth = screen.width() * 15.0;
    services.screenHeight = screen.height() * 15.0;
    app::registerWindows(app, media, random, vars);
    QDir().mkpath(QStringLiteral(TWENTYONE_SHOTS_DIR));
  }
  ~Windows() { app.unloadAll(); }

  // Lets the desktop draw the window of a form the game has shown.
  desktop::FormWindow* settle(const std::string& form) {
    desktop::FormWindow* window = binding.window(*app.find(form));
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 300 || (!window->isVisible() && clock.elapsed() < 5000)) {
      QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return window;
  }
  desktop::FormWindow* show(const std::string& form) {
    app.show(form);
    return settle(form);
  }

  // Shows the window, lets the desktop draw it, saves it and says how colourful it is.
  int shoot(const std::string& form, const std::string& file) {
    const QImage image = show(form)->grab().toImage();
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
  RiggedRandom random;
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

// The same windows, measured on the screen.
class OnScreen : public ::testing::Test {
 protected:
  int argc = 1;
  char name[21] = "window_pictures_test";
  char* argv[2] = {name, nullptr};
  QApplication qt{argc, argv};
  Windows w;
};

// The centre of a rectangle lies within a pixel of the centre of another.
void expectCentred(const QRect& inner, const QRect& outer) {
  EXPECT_NEAR(inner.x() + inner.width() / 2.0, outer.x() + outer.width() / 2.0, 1.0);
  EXPECT_NEAR(inner.y() + inner.height() / 2.0, outer.y() + outer.height() / 2.0, 1.0);
}

QRect onScreen(const QWidget& widget) { return {widget.mapToGlobal(QPoint(0, 0)), widget.size()}; }

TEST_F(OnScreen, EveryTableControlStandsAtItsTwipsInPixels) {
  w.show("Form1");
  w.app.click(w.table().table.Command1);  // a card moves, the buttons change
  desktop::FormWindow* window = w.settle("Form1");
  EXPECT_EQ(window->client()->size(), QSize(629, 295));
  // Every place and size on the table is a whole number of pixels.
  const auto px = [](double twips) { return static_cast<int>(twips / 15); };
  for (const forms::Control* c : w.table().stackingOrder()) {
    SCOPED_TRACE(c->name() + "(" + std::to_string(c->index()) + ")");
    const QWidget* widget = window->widget(*c);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->geometry(),
              QRect(px(c->Left()), px(c->Top()), px(c->Width()), px(c->Height())));
    EXPECT_EQ(widget->isVisibleTo(window->client()), c->Visible());
  }
}

TEST_F(OnScreen, WindowsSetToBeCentredSitInTheMiddleOfTheScreen) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  // With a window manager the frame is centred, title bar included; without one, frame = client.
  for (const char* form : {"Form2", "Form1", "Form8", "Form4"}) {
    SCOPED_TRACE(form);
    expectCentred(w.show(form)->frameGeometry(), area);
  }
  // The full-screen windows cover the screen and centre their pictures on it.
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  const auto expectFullScreen = [&](const char* form, std::initializer_list<const char*> centred) {
    SCOPED_TRACE(form);
    desktop::FormWindow* window = w.settle(form);
    EXPECT_EQ(window->geometry(), screen);
    for (const char* picture : centred) {
      SCOPED_TRACE(picture);
      expectCentred(onScreen(*window->widget(*w.app.find(form)->find<forms::Control>(picture))),
                    screen);
    }
  };
  w.show("Form3");  // the prize window, whose hidden spot opens the picture
  w.app.click(*w.app.find("Form3")->find<forms::Control>("Image2"));
  expectFullScreen("Form5", {"Image1"});
  w.app.dispatch([&] { screens::claimPrize(w.app, 5000); });
  expectFullScreen("Form7", {"Image1", "Image2"});
  w.app.click(*w.app.find("Form7")->find<forms::Control>("Image2"));
  expectFullScreen("Form6", {"Image1"});
}

// Also run at QT_SCALE_FACTOR=2, where the card must come from its double-size copy pixel for
// pixel rather than from the plain picture scaled up.
TEST_F(OnScreen, TheAceOfHeartsShowsWhereThePlayersFirstCardLands) {
  w.random.deal({cards::ace(cards::H), cards::pip(6, cards::C)});
  w.show("Form1");
  w.app.click(w.table().table.Command1);
  const QImage shot =
      w.settle("Form1")->client()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const int ratio = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                        ? qEnvironmentVariableIntValue("QT_SCALE_FACTOR")
                        : 1;
  ASSERT_EQ(shot.devicePixelRatio(), ratio);
  const QImage ace = QImage(ratio == 1 ? QStringLiteral(":/pictures/card-ace-hearts.bmp")
                                       : QStringLiteral(":/pictures/card-ace-hearts@2x.png"))
                         .convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(ace.size(), QSize(71, 96) * ratio);
  // The first card lands at 360, 1920 twips; outside its rounded corners it is all card.
  const QPoint at = QPoint(24, 128) * ratio;
  int compared = 0;
  int differing = 0;
  for (int y = 0; y < ace.height(); ++y) {
    for (int x = 0; x < ace.width(); ++x) {
      if (ace.pixel(x, y) == qRgb(255, 0, 255)) continue;
      ++compared;
      if (shot.pixel(at + QPoint(x, y)) != ace.pixel(x, y)) ++differing;
    }
  }
  EXPECT_GT(compared, (71 * 96 - 50) * ratio * ratio);
  EXPECT_EQ(differing, 0);
}

TEST_F(OnScreen, TheTableLabelsDrawInTheBundledFontsNotTheDefaultOne) {
  desktop::FormWindow* window = w.show("Form1");
  game::Table& t = w.table().table;
  struct Expect {
    const forms::Label& label;
    const char* family;
    int pixels;
  };
  const Expect labels[] = {
      {t.Label1[0], "Comic Neue", 27},
      {t.Label2[0], "TeX Gyre Bonum", 13},
  };
  for (const auto& e : labels) {
    SCOPED_TRACE(e.family);
    const QFont font = window->widget(e.label)->font();
    const QFontInfo drawn(font);
    EXPECT_EQ(drawn.family().toStdString(), e.family);
    EXPECT_EQ(drawn.pixelSize(), e.pixels);
    QFont plain = QApplication::font();
    plain.setPixelSize(e.pixels);
    plain.setWeight(font.weight());
    EXPECT_NE(QFontMetrics(font).horizontalAdvance(QStringLiteral("1000")),
              QFontMetrics(plain).horizontalAdvance(QStringLiteral("1000")));
  }
}

// What a screen reader hears of the table: each money, stake and points label with what it
// shows, and each card on view by its name, in the table's language.
TEST_F(OnScreen, AScreenReaderHearsTheMoneyTheStakeThePointsAndTheCardsInTheTablesLanguage) {
  w.random.deal({cards::ace(cards::H), cards::pip(6, cards::C)});
  w.show("Form1");
  w.app.click(w.table().table.Command1);
  auto heard = [&] {
    std::set<std::string> names;
    desktop::FormWindow* window = w.settle("Form1");
    // The buttons come back once the card has landed.
    for (int i = 0; i < 20 && !w.table().table.Command1.Visible(); ++i) window = w.settle("Form1");
    for (const forms::Control* c : w.table().stackingOrder()) {
      QWidget* widget = window->widget(*c);
      if (!widget->isVisibleTo(window)) continue;
      QAccessibleInterface* said = QAccessible::queryAccessibleInterface(widget);
      if (said) names.insert(said->text(QAccessible::Name).toStdString());
    }
    return names;
  };
  auto& t = w.table().table;
  const std::string points = t.Label1[1].Caption();
  ASSERT_FALSE(points.empty());
  const auto english = heard();
  for (const std::string& name :
       std::vector<std::string>{"Bank 100", "Your money 100", "Stake 10", "Your points " + points,
                                "ace of hearts", "Give"}) {
    EXPECT_TRUE(english.count(name)) << name << " in " << ::testing::PrintToString(english);
  }

  w.app.clickMenu(w.table().Russ);
  const auto russian = heard();
  for (const std::string& name :
       std::vector<std::string>{"Банк 100", "Ваши деньги 100", "Ставка 10", "Ваши очки " + points,
                                "туз червей", "Давай"}) {
    EXPECT_TRUE(russian.count(name)) << name;
  }
}

// Each window is named by its title, or, where the title is empty or never shown, by what it is,
// in the language chosen at the table, also for a window opened after the table has gone. Every
// control on view in it is a picture, a text or a button with a name; a hidden spot, which only
// the pointer gives away, is not there for a listener at all.
TEST_F(OnScreen, AScreenReaderHearsWhatEachWindowIsInTheTablesLanguage) {
  struct Window {
    const char* form;
    std::string english, russian;
    const char* spot;  // the hidden spot, if the window has one
  };
  const Window windows[] = {
      {"Form2", "Twenty-One", "Двадцать одно", nullptr},
      {"Form3", " Prize", "Приз", "Image2"},
      {"Form4", "Farewell", "Прощание", nullptr},
      {"Form5", "Prize picture", "Призовая картинка", nullptr},
      {"Form6", "Prize picture", "Призовая картинка", nullptr},
      {"Form7", "Big prize", "Большой приз", "Image2"},
      {"Form8", "The dealer's twenty-one", "Двадцать одно у банка", nullptr},
  };
  const auto hear = [&](const Window& expected, const std::string& name,
                        const std::vector<std::string>& inside) {
    SCOPED_TRACE(expected.form);
    desktop::FormWindow* window = w.show(expected.form);
    QAccessibleInterface* said = QAccessible::queryAccessibleInterface(window);
    ASSERT_NE(said, nullptr);
    EXPECT_EQ(said->text(QAccessible::Name).toStdString(), name);
    std::vector<std::string> heard;
    for (const forms::Control* c : w.app.find(expected.form)->stackingOrder()) {
      QWidget* widget = window->widget(*c);
      if (!widget || !widget->isVisibleTo(window)) continue;
      SCOPED_TRACE(c->path());
      QAccessibleInterface* control = QAccessible::queryAccessibleInterface(widget);
      ASSERT_NE(control, nullptr);
      const bool spot = expected.spot && c->name() == expected.spot;
      EXPECT_EQ(control->state().invisible, spot);
      if (spot || control->role() == QAccessible::StatusBar) continue;  // read through its text
      EXPECT_TRUE(control->role() == QAccessible::Graphic ||
                  control->role() == QAccessible::StaticText ||
                  control->role() == QAccessible::Button)
          << control->role();
      heard.push_back(control->text(QAccessible::Name).toStdString());
      EXPECT_FALSE(QString::fromStdString(heard.back()).trimmed().isEmpty());
    }
    for (const std::string& word : inside) {
      EXPECT_NE(std::find(heard.begin(), heard.end(), word), heard.end())
          << word << " in " << ::testing::PrintToString(heard);
    }
    if (std::string(expected.form) != "Form1") w.app.unload(expected.form);
  };

  w.app.load("Form1");
  hear({"Form1", "", "", nullptr}, w.table().Caption(), {"Give", "Below", "Upwards"});
  for (const Window& window : windows) hear(window, window.english, {});
  hear(windows[2], "Farewell", {"watch"});

  // Windows loaded, hidden, when the language changes take it too.
  for (const Window* loaded : {&windows[3], &windows[5], &windows[6]}) w.app.load(loaded->form);
  w.app.clickMenu(w.table().Russ);
  for (const Window* loaded : {&windows[3], &windows[5], &windows[6]}) {
    const forms::Form* form = w.app.find(loaded->form);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Description(), loaded->russian) << loaded->form;
  }
  w.app.unload("Form1");  // the farewell comes after the table has gone
  for (const Window& window : windows) hear(window, window.russian, {});
  hear(windows[2], "Прощание", {"часы"});
  hear(windows[6], "Двадцать одно у банка", {"певица"});
}

}  // namespace
