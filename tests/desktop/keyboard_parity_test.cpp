// The keyboard on the real table window does what a mouse could do on what the player sees, in
// every phase of a round: a key on the focused widget has exactly the effect of clicking the
// button it focuses, if that button is on view, and none otherwise.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "app/windows.h"
#include "game/places.h"
#include "platform/audio/silent_engine.h"
#include "platform/desktop/binding.h"
#include "platform/desktop/form_window.h"
#include "platform/forms/testing/harness.h"
#include "screens/class_variables.h"
#include "sound/media_system.h"
#include "table/form1.h"
#include "tests/support/rigged_random.h"

namespace {

using namespace cards;

// One step of the way to a phase: a button pressed, or time passing.
struct Step {
  const char* press = nullptr;  // "Command1" ...
  int waitMs = 0;
};
Step press(const char* button) { return {.press = button}; }
Step wait(int ms) { return {.waitMs = ms}; }

// What the rules let change: money, stake, the round line and where every card lies.
struct Seen {
  std::string bank, player, stake, roundLine;
  int bankCards = 0;
  std::vector<std::string> cards;  // "Form1.Image3(2) at 1440,1920" for each card on view

  bool operator==(const Seen&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Seen& t) {
    out << "bank " << t.bank << ", player " << t.player << ", stake " << t.stake << ", line \""
        << t.roundLine << "\", bank's cards " << t.bankCards << ", cards:";
    for (const std::string& c : t.cards) out << " " << c;
    return out;
  }
};

// The game's windows on the virtual clock; with a binding, in real windows as well.
class Game {
 public:
  // The cards a test deals go to `random` before the first "Give".
  explicit Game(bool realWindows) {
    app::registerWindows(h.app, media, random, vars);
    if (realWindows) binding = std::make_unique<desktop::Binding>(h.app);
    h.app.show(table::Form1::kName);
  }
  ~Game() {
    h.app.unloadAll();
    binding.reset();
  }

  game::Table& table() { return h.app.find<table::Form1>()->table; }

  Seen read() {
    game::Table& t = table();
    Seen r{t.Label2[0].Caption(),
           t.Label2[1].Caption(),
           t.Label2[2].Caption(),
           t.StatusBar1.SimpleText(),
           0,
           {}};
    for (int rank = 0; rank < game::kRanks; ++rank) {
      for (int suit = 0; suit < game::kSuits; ++suit) {
        const forms::Picture& card = t.face(rank, suit);
        if (!card.Visible) continue;
        r.cards.push_back(card.path() + " at " + std::to_string(static_cast<int>(card.Left)) + "," +
                          std::to_string(static_cast<int>(card.Top)));
        if (card.Top == game::kDealersRow) ++r.bankCards;
      }
    }
    return r;
  }

  std::array<forms::Button*, 6> buttons() {
    game::Table& t = table();
    return {&t.Command1, &t.Command2, &t.Command3, &t.Command4, &t.Command5, &t.Command6};
  }

  forms::testing::Harness h;
  audio::SilentEngine engine{false};
  sound::MediaSystem media{h.app, engine};
  RiggedRandom random;
  screens::ClassVariables vars;
  std::unique_ptr<desktop::Binding> binding;
};

// The table in a real window, played from the keyboard alone.
class KeyboardGame : public Game {
 public:
  KeyboardGame() : Game(true) {
    window_ = binding->window(*h.app.find(table::Form1::kName));
    QElapsedTimer clock;
    clock.start();
    while (!window_->isActiveWindow() && clock.elapsed() < 5000) {
      QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
  }

  desktop::FormWindow& window() { return *window_; }
  // Where a key goes: the focused widget of the window, or the window itself.
  QWidget* focus() { return window_->focusWidget() ? window_->focusWidget() : window_; }
  // The button the focus is on, or nothing.
  forms::Button* focusedButton() {
    for (forms::Button* b : buttons()) {
      if (window_->widget(*b) == focus()) return b;
    }
    return nullptr;
  }

  void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent down(QEvent::KeyPress, key, modifiers);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(focus(), &down);
    QApplication::sendEvent(focus(), &up);
  }

  // Tab to the button, then Space, as a player who has no mouse.
  bool pressByKeyboard(const std::string& name) {
    for (int tabs = 0; tabs <= 6; ++tabs) {
      if (forms::Button* b = focusedButton(); b && b->name() == name) {
        key(Qt::Key_Space);
        return true;
      }
      key(Qt::Key_Tab);
    }
    return false;
  }

 private:
  desktop::FormWindow* window_ = nullptr;
};

struct Phase {
  const char* name;
  std::vector<game::Card> cards;
  std::vector<Step> way;
};

struct Probe {
  const char* name;
  bool tabFirst;
  int key;
  Qt::KeyboardModifiers modifiers;
};

TEST(KeyboardParity, AKeyActsOnlyAsAClickOnTheButtonOnViewThatHasTheFocus) {
  int argc = 1;
  char name[] = "keyboard_parity_test";
  char* argv[] = {name, nullptr};
  QApplication qt(argc, argv);

  const std::vector<Phase> phases = {
      {"before the first card", {pip(10, D), pip(6, C)}, {}},
      {"the opening deal", {pip(10, D), pip(6, C)}, {press("Command1")}},
      {"the player's turn", {pip(10, D), pip(6, C)}, {press("Command1"), wait(500)}},
      {"the bank's turn, one card out",
       {pip(10, D), pip(6, C), pip(9, H), pip(7, S), pip(6, D)},
       {press("Command1"), wait(500), press("Command2"), wait(600)}},
      {"round over: the player busts",
       {pip(10, D), pip(6, C), pip(10, H), king(S)},
       {press("Command1"), wait(500), press("Command1"), press("Command1")}},
      {"round over: the player's two aces",
       {ace(D), pip(6, C), ace(H)},
       {press("Command1"), wait(500), press("Command1")}},
      {"round over: the bank stands",
       {pip(10, D), pip(6, C), pip(9, H), pip(10, S), pip(8, C)},
       {press("Command1"), wait(500), press("Command2"), wait(1600)}},
      {"round over: the bank busts",
       {pip(10, D), pip(6, C), pip(9, H), pip(10, S), pip(6, D), pip(10, C)},
       {press("Command1"), wait(500), press("Command2"), wait(2100)}},
  };
  const Probe probes[] = {
      {"Space", false, Qt::Key_Space, Qt::NoModifier},
      {"Return", false, Qt::Key_Return, Qt::NoModifier},
      {"the keypad's Enter", false, Qt::Key_Enter, Qt::KeypadModifier},
      {"Tab, then Space", true, Qt::Key_Space, Qt::NoModifier},
  };

  for (const Phase& phase : phases) {
    for (const Probe& probe : probes) {
      SCOPED_TRACE(std::string(phase.name) + ", " + probe.name);
      // The same round twice: by keyboard in real windows, and by mouse clicks on the runtime.
      KeyboardGame keys;
      Game mouse(false);
      for (const game::Card& c : phase.cards) {
        keys.random.deal({c});
        mouse.random.deal({c});
      }
      for (const Step& step : phase.way) {
        if (step.press) {
          ASSERT_TRUE(keys.pressByKeyboard(step.press)) << "no way by Tab to " << step.press;
          mouse.h.click(table::Form1::kName, step.press);
        }
        keys.h.advance(step.waitMs);
        mouse.h.advance(step.waitMs);
      }
      ASSERT_EQ(keys.read(), mouse.read()) << "the way there went apart";

      if (probe.tabFirst) keys.key(Qt::Key_Tab);
      // The player sees where the focus is: on a button on view, or on the window.
      QWidget* focus = keys.focus();
      EXPECT_TRUE(focus == &keys.window() || (focus->isVisible() && focus->isEnabled()))
          << "the focus rests on a hidden or disabled widget";
      // A mouse reaches only a button on view.
      forms::Button* b = keys.focusedButton();
      if (b && b->Visible && b->Enabled) mouse.h.click(table::Form1::kName, b->name());
      keys.key(probe.key, probe.modifiers);
      EXPECT_EQ(keys.read(), mouse.read());
      // Time goes on as it would after a press: a restarted bank or a second settlement shows.
      keys.h.advance(3000);
      mouse.h.advance(3000);
      EXPECT_EQ(keys.read(), mouse.read()) << "after the timers ran on";
    }
  }
}

}  // namespace
