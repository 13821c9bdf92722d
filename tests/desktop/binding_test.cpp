#include "platform/desktop/binding.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <memory>

#include "platform/desktop/form_window.h"
#include "platform/forms/application.h"
#include "platform/forms/button.h"
#include "platform/forms/form.h"
#include "platform/forms/menu_item.h"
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

TEST(DesktopBinding, AFormAppearsWithItsClientSizeAndAClickReachesItsHandler) {
  int argc = 1;
  char name[] = "binding_test";
  char* argv[] = {name, nullptr};
  QApplication qt(argc, argv);
  forms::SystemClock clock;
  forms::testing::TestServices services;
  forms::Application app(clock, services);
  desktop::Binding binding(app);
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

}  // namespace
