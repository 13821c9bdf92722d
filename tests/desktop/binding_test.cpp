#include "platform/desktop/binding.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>

#include "platform/desktop/desktop_services.h"
#include "platform/desktop/form_window.h"
#include "platform/forms/application.h"
#include "platform/forms/button.h"
#include "platform/forms/form.h"
#include "platform/forms/menu_item.h"
#include "platform/forms/picture.h"
#include "platform/forms/system_clock.h"
#include "platform/forms/testing/test_services.h"
#include "platform/forms/timer.h"

namespace {

class SmallForm : public forms::Form {
 public:
  explicit SmallForm(forms::Application& app) : forms::Form(app, "Small") {
    Width = 3000;
    Height = 1500;
    Caption = "Small";
    StartUpPosition = forms::StartPosition::CenterScreen;
    Command1.place(150, 150, 975, 375);
    Command1.Caption = "Give";
    Tick.Tick = [this] {
      ++ticks;
      Tick.Enabled = false;
    };
  }
  forms::Button Command1{*this, "Command1"};
  forms::MenuItem File{*this, "File"};
  forms::MenuItem Home{*this, "Home", &File};
  forms::Timer Tick{*this, "Tick", 50};
  int ticks = 0;
};

bool waitFor(const std::function<bool()>& condition) {
  QElapsedTimer clock;
  clock.start();
  while (!condition()) {
    if (clock.elapsed() > 5000) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

// The runtime bound to real windows, on the real clock.
struct RealWindows {
  int argc = 1;
  char name[13] = "binding_test";
  char* argv[2] = {name, nullptr};
  QApplication qt{argc, argv};
  forms::SystemClock clock;
  forms::testing::TestServices services;
  forms::Application app{clock, services};
  desktop::Binding binding{app};
};

TEST(DesktopBinding, AFormAppearsWithItsClientSizeAndAClickReachesItsHandler) {
  RealWindows windows;
  auto& app = windows.app;
  auto& binding = windows.binding;
  app.registerForm("Small", [](forms::Application& a) { return std::make_unique<SmallForm>(a); });

  app.show("Small");
  auto& form = *app.find<SmallForm>("Small");
  desktop::FormWindow* window = binding.window(form);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(waitFor([&] { return window->isVisible(); }));
  EXPECT_EQ(window->client()->size(), QSize(200, 100));
  // The menu bar lies outside the client area.
  auto* menuBar = window->findChild<QMenuBar*>();
  ASSERT_NE(menuBar, nullptr);
  EXPECT_EQ(window->height(), 100 + menuBar->sizeHint().height());

  int clicks = 0;
  form.Command1.Click = [&] {
    ++clicks;
    form.Command1.Caption = "Given";
  };
  auto* button = window->findChild<QPushButton*>();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->geometry(), QRect(10, 10, 65, 25));
  const QPointF at(button->width() / 2.0, button->height() / 2.0);
  QMouseEvent press(QEvent::MouseButtonPress, at, button->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, at, button->mapToGlobal(at), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(button, &press);
  QApplication::sendEvent(button, &release);
  EXPECT_EQ(clicks, 1);
  // What the handler changed is on the screen after the event.
  EXPECT_EQ(button->text(), QStringLiteral("Given"));

  // Real time drives the runtime's timers.
  form.Tick.Enabled = true;
  binding.eventDone();
  EXPECT_TRUE(waitFor([&] { return form.ticks == 1; }));

  // Shown again, a window the player minimised comes back.
  window->showMinimized();
  ASSERT_TRUE(waitFor([&] { return window->isMinimized(); }));
  app.show("Small");
  EXPECT_TRUE(waitFor([&] { return !window->isMinimized(); }));
}

// Counts how often the runtime asks the time: a busy loop shows as many thousands a second.
struct CountingClock : forms::Clock {
  std::int64_t nowMs() const override {
    ++reads;
    return real.nowMs();
  }
  float secondsSinceMidnight() const override { return real.secondsSinceMidnight(); }
  forms::SystemClock real;
  mutable long reads = 0;
};

TEST(DesktopBinding, AHandlerWaitingInAModalDialogHoldsTheTicksBackWithoutSpinning) {
  int argc = 1;
  char name[] = "binding_test";
  char* argv[] = {name, nullptr};
  QApplication qt(argc, argv);
  CountingClock clock;
  forms::testing::TestServices services;
  forms::Application app(clock, services);
  desktop::Binding binding(app);
  app.registerForm("Small", [](forms::Application& a) { return std::make_unique<SmallForm>(a); });
  auto& form = static_cast<SmallForm&>(app.load("Small"));
  form.Tick.Tick = [&] { ++form.ticks; };  // keeps ticking, as the prize window's blink does
  app.dispatch([&] { form.Tick.Enabled = true; });
  long reads = 0;
  int ticksDuringTheDialog = -1;
  app.dispatch([&] {
    // What the colour chooser does: a nested event loop inside a handler, here for 300 ms.
    QEventLoop dialog;
    QTimer::singleShot(300, &dialog, &QEventLoop::quit);
    const long before = clock.reads;
    dialog.exec();
    reads = clock.reads - before;
    ticksDuringTheDialog = form.ticks;
  });
  EXPECT_LT(reads, 50);
  EXPECT_EQ(ticksDuringTheDialog, 0);
  // Once the handler has ended, the ticks come again.
  EXPECT_TRUE(waitFor([&] { return form.ticks > 0; }));
}

// Buttons in a keyboard order of their own, one hidden, and a window that only takes clicks.
class KeyForms {
 public:
  struct Buttons : forms::Form {
    explicit Buttons(forms::Application& app) : forms::Form(app, "Buttons") {
      Width = 4500;
      Height = 1500;
      const int order[] = {2, 0, 3, 1};
      for (int i = 0; i < 4; ++i) {
        Command[i].place(150 + i * 1050, 150, 975, 375);
        Command[i].TabIndex = order[i];
        Command[i].Click = [this, i] { clicked.push_back(i); };
      }
      Command[3].Visible = false;
      File.Caption = "File";
      Home.Caption = "Home";
      Home.Click = [this] { ++homes; };
    }
    forms::Button Command[4]{
        {*this, "Command", 0}, {*this, "Command", 1}, {*this, "Command", 2}, {*this, "Command", 3}};
    forms::MenuItem File{*this, "File"};
    forms::MenuItem Home{*this, "Home", &File};
    std::vector<int> clicked;
    int homes = 0;
  };
  struct OnlyClicks : forms::Form {
    explicit OnlyClicks(forms::Application& app) : forms::Form(app, "OnlyClicks") {
      Width = 3000;
      Height = 1500;
      Image1.place(0, 0, 3000, 1500);
      Image1.Click = [this] { ++clicks; };
      setKeyboardClick(Image1);
    }
    forms::Picture Image1{*this, "Image1"};
    int clicks = 0;
  };
};

void key(QWidget* to, int key, bool autoRepeat = false,
         Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  ASSERT_NE(to, nullptr);
  QKeyEvent press(QEvent::KeyPress, key, modifiers, {}, autoRepeat);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, {}, autoRepeat);
  QApplication::sendEvent(to, &press);
  QApplication::sendEvent(to, &release);
}

TEST(DesktopBinding, TheKeyboardReachesEveryButtonTheMenuAndAWindowThatOnlyTakesClicks) {
  RealWindows windows;
  auto& app = windows.app;
  auto& binding = windows.binding;
  app.registerForm("Buttons", [](auto& a) { return std::make_unique<KeyForms::Buttons>(a); });
  app.registerForm("OnlyClicks", [](auto& a) { return std::make_unique<KeyForms::OnlyClicks>(a); });

  app.show("Buttons");
  auto& buttons = *app.find<KeyForms::Buttons>("Buttons");
  desktop::FormWindow* window = binding.window(buttons);
  ASSERT_TRUE(waitFor([&] { return window->isActiveWindow(); }));
  auto focused = [&] { return window->focusWidget(); };
  auto widgetOf = [&](int i) { return window->widget(buttons.Command[i]); };
  // Tab walks the visible buttons in their keyboard order and comes round again.
  std::vector<QWidget*> walk;
  for (int i = 0; i < 4; ++i) {
    walk.push_back(focused());
    if (i < 3) key(focused(), Qt::Key_Tab);
  }
  EXPECT_EQ(walk, (std::vector<QWidget*>{widgetOf(1), widgetOf(0), widgetOf(2), widgetOf(1)}));

  // Enter, the keypad's Enter and Space press the focused button once each; a held key does not
  // repeat, Escape presses nothing.
  key(focused(), Qt::Key_Return);
  key(focused(), Qt::Key_Return, true);
  key(focused(), Qt::Key_Enter, false, Qt::KeypadModifier);
  key(focused(), Qt::Key_Space);
  key(focused(), Qt::Key_Escape);
  EXPECT_EQ(buttons.clicked, (std::vector<int>{1, 1, 1}));

  // F10 opens the menu, from a button too, and the arrows and Enter reach its items.
  auto* menuBar = window->findChild<QMenuBar*>();
  ASSERT_NE(menuBar, nullptr);
  key(focused(), Qt::Key_F10);
  ASSERT_NE(menuBar->activeAction(), nullptr);
  EXPECT_EQ(menuBar->activeAction()->text(), QStringLiteral("File"));
  ASSERT_TRUE(waitFor([] { return QApplication::activePopupWidget() != nullptr; }));
  key(QApplication::activePopupWidget(), Qt::Key_Down);
  key(QApplication::activePopupWidget(), Qt::Key_Return);
  EXPECT_TRUE(waitFor([&] { return buttons.homes == 1; }));

  // A button that goes takes the focus with it to the next on view in the keyboard order, and
  // to the window when none is left; the keys then press nothing.
  struct Gone {
    const char* what;
    std::function<void()> step;
    QWidget* focus;
  } gone[] = {
      {"the focused button hidden", [&] { buttons.Command[1].Visible = false; }, widgetOf(0)},
      {"the focused button disabled", [&] { buttons.Command[0].Enabled = false; }, widgetOf(2)},
      {"the last one on view hidden", [&] { buttons.Command[2].Visible = false; }, window},
  };
  widgetOf(1)->setFocus();
  for (const Gone& g : gone) {
    app.dispatch(g.step);
    EXPECT_EQ(focused(), g.focus) << g.what;
  }
  buttons.clicked.clear();
  for (int k : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Tab, Qt::Key_Space}) key(focused(), k);
  EXPECT_TRUE(buttons.clicked.empty());

  app.show("OnlyClicks");
  auto& only = *app.find<KeyForms::OnlyClicks>("OnlyClicks");
  QWidget* pictureWindow = binding.window(only);
  ASSERT_TRUE(waitFor([&] { return pictureWindow->isActiveWindow(); }));
  struct Case {
    const char* what;
    std::function<void()> keys;
    int clicks;
  } cases[] = {
      {"Enter", [&] { key(pictureWindow, Qt::Key_Return); }, 1},
      {"the keypad's Enter", [&] { key(pictureWindow, Qt::Key_Enter, false, Qt::KeypadModifier); },
       1},
      {"Space", [&] { key(pictureWindow, Qt::Key_Space); }, 1},
      {"Escape", [&] { key(pictureWindow, Qt::Key_Escape); }, 0},
      {"Ctrl+Enter", [&] { key(pictureWindow, Qt::Key_Return, false, Qt::ControlModifier); }, 0},
      {"Enter held down",
       [&] {
         QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
         QApplication::sendEvent(pictureWindow, &press);
         key(pictureWindow, Qt::Key_Return, true);
         key(pictureWindow, Qt::Key_Return, true);
         QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
         QApplication::sendEvent(pictureWindow, &release);
       },
       1},
      // The release of a key pressed in the window before, which opened this one.
      {"a release alone",
       [&] {
         QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
         QApplication::sendEvent(pictureWindow, &release);
       },
       0},
  };
  for (const Case& c : cases) {
    only.clicks = 0;
    c.keys();
    EXPECT_EQ(only.clicks, c.clicks) << c.what;
  }
}

}  // namespace

// The player's custom colours last for the run: they are there the next time the chooser opens,
// and nothing is written among the user's settings for a later run to read.
TEST(DesktopServicesOnScreen, TheColourChooserKeepsCustomColoursForTheRunOnly) {
  QTemporaryDir config;
  qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
  RealWindows windows;
  desktop::DesktopServices services(QStringLiteral("Twenty-One"));
  const auto chooseAndLeave = [&](const std::function<void(QColorDialog&)>& inside) {
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      if (auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget())) {
        poll.stop();
        inside(*dialog);
        dialog->reject();
      }
    });
    poll.start(10);
    EXPECT_FALSE(services.chooseColor(forms::Color::rgb(0, 128, 0)).has_value());
  };
  const QColor mine(12, 34, 56);
  chooseAndLeave([&](QColorDialog&) { QColorDialog::setCustomColor(0, mine); });
  chooseAndLeave([&](QColorDialog&) { EXPECT_EQ(QColorDialog::customColor(0), mine); });
  EXPECT_TRUE(QDir(config.path())
                  .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
                  .isEmpty())
      << QDir(config.path()).entryList().join(' ').toStdString();
}
