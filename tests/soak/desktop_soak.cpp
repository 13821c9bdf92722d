/*
 * Runs a whole program, wired as main() wires it, in real Qt windows on the virtual clock. It
 * drives the program with a seeded random stream of clicks, keys, menu picks, waits, activations
 * and playback ends. Each step is written to the journal. Once posted work settles, the program's
 * own checks and checkWindows must pass, or the journal turns that step into a failure report.
 * When the program ends, start() builds a new one from the seed and the program count.
 * countRounds() keeps a running total of table rounds across those restarts.
 */
#include "tests/soak/desktop_soak.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "app/windows.h"
#include "game/mixing_random.h"
#include "platform/desktop/binding.h"
#include "platform/desktop/form_window.h"
#include "platform/forms/form.h"
#include "platform/forms/testing/harness.h"
#include "screens/class_variables.h"
#include "sound/media_system.h"
#include "table/form1.h"
#include "tests/soak/watched_engine.h"

namespace soak {

namespace {

// Shares of the event kinds, in percent.
constexpr int kClicks = 25;
constexpr int kKeys = 35;
constexpr int kMenus = 4;
constexpr int kTimePassing = 28;
constexpr int kActivations = 3;  // the rest end a playback

struct Key {
  const char* name;
  int key;
  Qt::KeyboardModifiers modifiers;
};

// The keys the game takes, and Escape and the letters it does not.
constexpr Key kKeyboard[] = {
    {"Tab", Qt::Key_Tab, Qt::NoModifier},       {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier},
    {"Space", Qt::Key_Space, Qt::NoModifier},   {"Space", Qt::Key_Space, Qt::NoModifier},
    {"Return", Qt::Key_Return, Qt::NoModifier}, {"Enter", Qt::Key_Enter, Qt::KeypadModifier},
    {"F10", Qt::Key_F10, Qt::NoModifier},       {"Alt", Qt::Key_Alt, Qt::NoModifier},
    {"Up", Qt::Key_Up, Qt::NoModifier},         {"Down", Qt::Key_Down, Qt::NoModifier},
    {"Left", Qt::Key_Left, Qt::NoModifier},     {"Right", Qt::Key_Right, Qt::NoModifier},
    {"Escape", Qt::Key_Escape, Qt::NoModifier}, {"Alt+letter", 0, Qt::AltModifier},
};

// Delivers posted events and then runs everything queued, so closes and deletions from a step take
// effect before the next one.
void processEvents() {
  QApplication::sendPostedEvents();
  QApplication::processEvents(QEventLoop::AllEvents);
}

std::string point(QPoint p) {
  return "(" + std::to_string(p.x()) + ", " + std::to_string(p.y()) + ")";
}

// Names a widget by its class and, for a button, its text; used in journal lines and failure
// messages.
std::string nameOf(const QWidget* w) {
  if (!w) return "nothing";
  std::string name = w->metaObject()->className();
  if (const auto* button = qobject_cast<const QPushButton*>(w)) {
    name += " \"" + button->text().toStdString() + "\"";
  }
  return name;
}

void mouseClick(QWidget* target, QPoint local) {
  // The event carries both local and global positions, so handlers reading either one agree.
  const QPointF at(local);
  const QPointF global(target->mapToGlobal(local));
  QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(target, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  // The press may have closed the window, as a click on the farewell picture does.
  if (QApplication::allWidgets().contains(target)) QApplication::sendEvent(target, &release);
}

}  // namespace

// One run of the program, wired as main() wires it, in real windows on the virtual clock.
struct DesktopSoak::Program {
  // Registers the windows with the media system, random source and class variables, then shows the
  // title window as a program start does.
  explicit Program(std::uint64_t randomState) : random(randomState) {
    app::registerWindows(h.app, media, random, classVariables);
    h.app.setTrace({});
    h.app.show("Form2");
  }
  ~Program() {
    // Forms are unloaded while the binding still exists, and only then is the binding dropped.
    h.app.unloadAll();
    binding.reset();
  }

  forms::testing::Harness h;
  WatchedEngine engine;
  // Declared after h and engine, so both exist before the media system that takes them is built.
  sound::MediaSystem media{h.app, engine};
  game::MixingRandom random;
  screens::ClassVariables classVariables;
  // Built on h.app, so it is declared after the harness.
  std::unique_ptr<desktop::Binding> binding = std::make_unique<desktop::Binding>(h.app);
};

// Constructing starts the first program at once.
DesktopSoak::DesktopSoak(std::uint64_t seed) : journal_(seed, "desktop_soak_run") { start(); }

DesktopSoak::~DesktopSoak() = default;

// Stops at the first failing step and returns its report; finishing the whole count returns
// nothing.
std::optional<std::string> DesktopSoak::run(std::int64_t events) {
  for (std::int64_t i = 0; i < events; ++i) {
    if (auto broken = step()) return broken;
  }
  return std::nullopt;
}

void DesktopSoak::start() {
  // The old program goes first and its windows are processed away before the new one opens any.
  program_.reset();
  processEvents();  // the last program's windows go
  // Putting the program count in the high bits gives each restart its own state from one seed; the
  // second restart XORs the seed with 2 << 32.
  std::uint64_t state = journal_.seed() ^ (static_cast<std::uint64_t>(programs_) << 32);
  program_ = std::make_unique<Program>(splitmix(state));
  ++programs_;
  // A new program starts at round 1, so the baseline returns there and no rounds are lost or
  // counted twice.
  ledger_ = {};
  roundBefore_ = 1;
  processEvents();
  journal_.note(events_, "start the program");
}

std::optional<std::string> DesktopSoak::step() {
  ++events_;
  // Odd rolls give the colour answer a colour built from bytes 1 to 3 of the roll; even rolls
  // leave no answer.
  const std::uint64_t colour = journal_.roll();
  program_->h.services.colorAnswer =
      colour % 2 ? std::optional(forms::Color::rgb(static_cast<std::uint8_t>(colour >> 8),
                                                   static_cast<std::uint8_t>(colour >> 16),
                                                   static_cast<std::uint8_t>(colour >> 24)))
                 : std::nullopt;
  std::string what;
  // Each share is subtracted in turn. For example, 62 passes clicks (25) and keys (35), leaves 2,
  // and falls inside menus (4). The shares add to 95, so 5 rolls in 100 end a playback.
  int kind = journal_.below(100);
  if ((kind -= kClicks) < 0) {
    what = click();
  } else if ((kind -= kKeys) < 0) {
    what = key();
  } else if ((kind -= kMenus) < 0) {
    what = menu();
  } else if ((kind -= kTimePassing) < 0) {
    what = passTime();
  } else if ((kind -= kActivations) < 0) {
    what = activate();
  } else {
    what = finishPlayback();
  }
  // Harness posts and then Qt events both settle, so the checks see the step's full effect.
  program_->h.app.processPosted();
  processEvents();
  journal_.note(events_, std::move(what));

  // An ended program is replaced and its step passes; the checks run only on a live program.
  if (program_->h.app.ended()) {
    start();
    return std::nullopt;
  }
  if (auto broken = checkProgram(program_->h.app, ledger_)) {
    return journal_.failure(events_, *broken);
  }
  if (auto broken = checkWindows()) return journal_.failure(events_, *broken);
  countRounds();
  return std::nullopt;
}

// Picks among the visible windows of loaded forms only; returns null when none shows.
QWidget* DesktopSoak::randomWindow() {
  std::vector<QWidget*> shown;
  for (const forms::Form* form : program_->h.app.loadedForms()) {
    QWidget* w = program_->binding->window(*form);
    if (w && w->isVisible()) shown.push_back(w);
  }
  if (shown.empty()) return nullptr;
  return shown[journal_.below(static_cast<int>(shown.size()))];
}

std::string DesktopSoak::click() {
  if (QWidget* popup = QApplication::activePopupWidget()) {
    // Into the open menu, or beside it, which closes it.
    const QRect area = popup->rect().adjusted(-20, -20, 20, 20);
    const QPoint at(journal_.below(area.width()) + area.left(),
                    journal_.below(area.height()) + area.top());
    mouseClick(popup, at);
    return "click the open menu at " + point(at);
  }
  QWidget* window = randomWindow();
  if (!window) return "click: no window shown";
  // Half the clicks aim at a button on view, the rest land anywhere on the window.
  if (journal_.below(2) == 0) {
    std::vector<QPushButton*> buttons;
    for (QPushButton* b : window->findChildren<QPushButton*>()) {
      if (b->isVisible() && b->isEnabled()) buttons.push_back(b);
    }
    if (!buttons.empty()) {
      QPushButton* b = buttons[journal_.below(static_cast<int>(buttons.size()))];
      mouseClick(b, QPoint(journal_.below(b->width()), journal_.below(b->height())));
      return "click " + nameOf(b);
    }
  }
  // max(1, …) keeps the range at least 1 for a window with no width or height.
  const QPoint at(journal_.below(std::max(1, window->width())),
                  journal_.below(std::max(1, window->height())));
  // The click goes to the deepest child under the point, with the point mapped into that child's
  // coordinates.
  QWidget* target = window->childAt(at);
  if (!target) target = window;
  mouseClick(target, target->mapFrom(window, at));
  return "click " + nameOf(target) + " at " + point(at);
}

std::string DesktopSoak::key() {
  // Space has two rows and so is drawn twice as often; a key code of 0 stands for a random letter
  // from A to Z.
  const Key& k = kKeyboard[journal_.below(static_cast<int>(std::size(kKeyboard)))];
  const int code = k.key ? k.key : Qt::Key_A + journal_.below(26);
  // Finds a target as the desktop would: an open popup, then the focus widget, then the active
  // window. Failing all three, it takes a random shown window's focus widget, or the window
  // itself.
  const auto target = [this]() -> QWidget* {
    if (QWidget* popup = QApplication::activePopupWidget()) return popup;
    if (QWidget* focus = QApplication::focusWidget()) return focus;
    if (QWidget* active = QApplication::activeWindow()) return active;
    QWidget* window = randomWindow();
    return window && window->focusWidget() ? window->focusWidget() : window;
  };
  QWidget* to = target();
  if (!to) return std::string("key ") + k.name + ": no window shown";
  const std::string name = std::string("key ") + k.name + " on " + nameOf(to);
  QKeyEvent press(QEvent::KeyPress, code, k.modifiers);
  QApplication::sendEvent(to, &press);
  // The press is allowed to take effect before the release target is chosen again.
  processEvents();
  // The release goes wherever the focus is by now, as the desktop sends it.
  if (QWidget* now = target()) {
    QKeyEvent release(QEvent::KeyRelease, code, k.modifiers);
    QApplication::sendEvent(now, &release);
  }
  ++keys_;
  return name;
}

std::string DesktopSoak::menu() {
  QWidget* window = randomWindow();
  if (!window) return "menu: no window shown";
  std::vector<QAction*> leaves;
  const auto* table = program_->h.app.find<table::Form1>(table::Form1::kName);
  // The Home item's caption with each ampersand doubled, the text this compares against action
  // text. With no table the string is empty, and empty action texts are skipped anyway.
  const QString homeward =
      table ? QString::fromStdString(table->Home.Caption()).replace('&', "&&") : QString();
  for (QAction* a : window->findChildren<QAction*>()) {
    // Leaving is rare, so that games run long enough to reach the prizes.
    if (!a->menu() && !a->isSeparator() && !a->text().isEmpty() &&
        (a->text() != homeward || journal_.below(8) == 0)) {
      leaves.push_back(a);
    }
  }
  if (leaves.empty()) return "menu: the window has none";
  QAction* a = leaves[journal_.below(static_cast<int>(leaves.size()))];
  a->trigger();
  return "menu " + a->text().toStdString();
}

std::string DesktopSoak::passTime() {
  const int band = journal_.below(10);
  // Half the waits are 0–100 ms, three in ten are 100–700 ms, and the rest are 700–3000 ms.
  const int ms = band < 5   ? journal_.below(101)
                 : band < 8 ? 100 + journal_.below(601)
                            : 700 + journal_.below(2301);
  program_->h.advance(ms);
  return "wait " + std::to_string(ms) + " ms";
}

std::string DesktopSoak::activate() {
  QWidget* window = randomWindow();
  if (!window) return "activate: no window shown";
  window->activateWindow();
  return "activate " + window->windowTitle().toStdString();
}

std::string DesktopSoak::finishPlayback() {
  // Ends one playing voice at random, as if its file had reached the end.
  const auto voices = program_->engine.playing();
  if (voices.empty()) return "finish: nothing plays";
  const auto& [voice, file] = voices[journal_.below(static_cast<int>(voices.size()))];
  program_->engine.finish(voice);
  return "finish " + file;
}

std::optional<std::string> DesktopSoak::checkWindows() const {
  std::set<const QWidget*> ofLoadedForms;
  int formsShown = 0;
  for (const forms::Form* form : program_->h.app.loadedForms()) {
    QWidget* w = program_->binding->window(*form);
    if (w) ofLoadedForms.insert(w);
    // Adds 1 for each loaded form that is visible.
    formsShown += form->visible();
    // The player sees where a key will go: a widget on view, or the window itself.
    if (!w) continue;
    const QWidget* focus = w->focusWidget();
    // Focus on the window itself is allowed; a child holding focus must be visible within the
    // window and enabled.
    if (focus && focus != w && !(focus->isVisibleTo(w) && focus->isEnabled())) {
      return "the focus of " + form->name() + " rests on a hidden or disabled " + nameOf(focus);
    }
  }
  int windowsShown = 0;
  for (const QWidget* top : QApplication::topLevelWidgets()) {
    // Only form windows count; popups and other top-level widgets are skipped.
    if (!dynamic_cast<const desktop::FormWindow*>(top) || !top->isVisible()) continue;
    if (!ofLoadedForms.contains(top)) return "a window of an unloaded form is on the screen";
    ++windowsShown;
  }
  // More form windows on view than shown forms means a window stayed up for a form that is hidden.
  if (windowsShown > formsShown) {
    return std::to_string(windowsShown) + " windows on the screen for " +
           std::to_string(formsShown) + " shown forms";
  }
  return std::nullopt;
}

void DesktopSoak::countRounds() {
  if (const auto* table = program_->h.app.find<table::Form1>(table::Form1::kName)) {
    // Adds the rise since the last step to the total, then moves the baseline to the current
    // round.
    const int round = table->table.s.RoundNumber;
    rounds_ += round - roundBefore_;
    roundBefore_ = round;
  }
}

}  // namespace soak
