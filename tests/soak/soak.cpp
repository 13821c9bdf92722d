/*
 * Drives one program at a time through the testing harness with random events drawn from the
 * journal's dice, and checks the game's invariants after each event. start builds a fresh Program,
 * resets the ledger and counters, and decides whether this player is sensible. step answers any
 * colour chooser, picks an event kind by its share, notes the event, and checks that the program
 * ended exactly when the event took one of its ways out; if so it starts a new program. It then
 * runs checkProgram and count. aim and weightOf choose where clicks and pointer moves land, and a
 * sensible player weights the table's buttons by his points.
 */
#include "tests/soak/soak.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "app/windows.h"
#include "game/mixing_random.h"
#include "platform/forms/button.h"
#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "platform/forms/menu_item.h"
#include "platform/forms/testing/harness.h"
#include "screens/class_variables.h"
#include "sound/media_system.h"
#include "table/form1.h"
#include "tests/soak/watched_engine.h"

namespace soak {

namespace {

// Shares of the event kinds, in percent.
constexpr int kClicks = 30;
constexpr int kMenuClicks = 6;
constexpr int kPointerMoves = 8;
constexpr int kTimePassing = 40;
// The five shares add up to 90, so 10 of every 100 values of below(100) fall through to finishing
// a playback.
constexpr int kActivations = 6;  // the rest end a playback

// A button is a bigger target to a player than any one of the table's card backs.
constexpr int kButtonWeight = 6;
// A sensible player gives below 17 and stands from there, and raises the stake far more often
// than he lowers it: bold enough to reach the prizes now and then.
constexpr int kStandFrom = 17;
// For a sensible player the button that fits his points weighs 4 × 6 = 24 against 1 for the other:
// Give below 17 points, Be enough from 17.
constexpr int kLean = 4;
// Upwards (Command5) weighs 16 × 6 = 96 for a sensible player, and Below (Command4) only 1.
constexpr int kRaise = 16;
// Leaving the table is rare, so that games run long enough to reach the prizes.
constexpr int kMenuItemWeight = 8;
// Homeward counts as a way out only when the player holds at least kRichEnoughToLeave money at the
// moment its menu item is clicked.
constexpr const char* kHomeward = "Form1.Home";
constexpr int kRichEnoughToLeave = 100;

// The program's ways out besides Homeward.
constexpr const char* kFarewellPicture = "Form4.Image1";
constexpr const char* kFarewellMelody = "5.mid";

// Keeps the last visible control in the stacking order that contains the point, so a later control
// wins over an earlier one at the same place; right and bottom edges are excluded.
forms::Control* topmostAt(const forms::Form& form, double x, double y) {
  forms::Control* hit = nullptr;
  for (forms::Control* c : form.stackingOrder()) {
    if (c->Visible && x >= c->Left && x < c->Left + c->Width && y >= c->Top &&
        y < c->Top + c->Height) {
      hit = c;
    }
  }
  return hit;
}

// Depth first, only items without children are collected, so a submenu is represented only by its
// leaves.
void collectLeaves(forms::MenuItem& item, std::vector<forms::MenuItem*>& leaves) {
  if (item.items().empty()) {
    leaves.push_back(&item);
    return;
  }
  for (forms::MenuItem* child : item.items()) collectLeaves(*child, leaves);
}

// Coordinates are cut toward zero by the cast to long, so (12.9, 3.2) prints as (12, 3).
std::string twips(double x, double y) {
  // Appended piece by piece: GCC 12 warns falsely about "(" + std::string.
  std::string text = "(";
  text += std::to_string(static_cast<long>(x));
  text += ", ";
  text += std::to_string(static_cast<long>(y));
  text += ")";
  return text;
}

}  // namespace

// One run of the program, wired as main() wires it, on the silent engine in virtual time.
struct Soak::Program {
  // The windows are registered with the media system, the random generator and the class
  // variables, and Form2 is the first window shown.
  explicit Program(std::uint64_t randomState) : random(randomState) {
    app::registerWindows(h.app, media, random, classVariables);
    h.app.setTrace({});
    h.app.show("Form2");
  }
  // The body runs before any member is destroyed, so the forms unload while the media system, the
  // engine and the random generator still exist.
  ~Program() { h.app.unloadAll(); }

  // Members are built in declaration order, and media needs both h.app and engine, so h and engine
  // must stay declared above it.
  forms::testing::Harness h;
  WatchedEngine engine;
  sound::MediaSystem media{h.app, engine};
  game::MixingRandom random;
  screens::ClassVariables classVariables;
};

// A point on a shown window, in twips of its client area.
struct Soak::Aim {
  std::string form;
  double x, y;
};

// A program starts at once, so step always has a program_ to act on.
Soak::Soak(std::uint64_t seed) : journal_(seed, "soak_run") { start(); }

Soak::~Soak() = default;

std::uint64_t Soak::roll() { return journal_.roll(); }

int Soak::below(int n) { return journal_.below(n); }

// Stops at the first broken invariant, so the count of events actually run can fall short of
// `events`.
std::optional<std::string> Soak::run(std::int64_t events) {
  for (std::int64_t i = 0; i < events; ++i) {
    if (auto broken = step()) return broken;
  }
  return std::nullopt;
}

// The old program is destroyed before the new one is built, so two never exist at once. The seed
// is mixed with the program count in the upper 32 bits, so each restart gets a different but
// reproducible stream; for seed 5, the second program uses 5 ^ (1 << 32).
void Soak::start() {
  program_.reset();
  std::uint64_t state = journal_.seed() ^ (static_cast<std::uint64_t>(stats_.programs) << 32);
  program_ = std::make_unique<Program>(splitmix(state));
  ++stats_.programs;
  ledger_ = {};
  shownBefore_ = 0;
  roundBefore_ = 1;
  // Half the players give and stand by their points and play for the prizes.
  sensible_ = roll() % 2;
  note(sensible_ ? "start the program, a sensible player" : "start the program");
  // Sets the baseline of shown windows and rounds for the new program, so later counts see only
  // changes.
  count();
}

std::optional<std::string> Soak::step() {
  ++stats_.events;
  // Answers the colour chooser, should this event open it.
  const std::uint64_t colour = roll();
  // The colour is rolled on every event, even when no chooser opens, which keeps the dice sequence
  // the same for the same seed. An odd roll answers with a colour built from its second, third and
  // fourth bytes; an even roll gives no colour.
  program_->h.services.colorAnswer =
      colour % 2 ? std::optional(forms::Color::rgb(static_cast<std::uint8_t>(colour >> 8),
                                                   static_cast<std::uint8_t>(colour >> 16),
                                                   static_cast<std::uint8_t>(colour >> 24)))
                 : std::nullopt;

  Way way = Way::None;
  std::string what;
  // Each share is subtracted in turn until the value goes negative. For example, 35 passes the
  // clicks (35 − 30 = 5) and lands on menu clicks (5 − 6 < 0).
  int kind = below(100);
  if ((kind -= kClicks) < 0) {
    what = click(way);
  } else if ((kind -= kMenuClicks) < 0) {
    what = clickMenu(way);
  } else if ((kind -= kPointerMoves) < 0) {
    what = movePointer();
  } else if ((kind -= kTimePassing) < 0) {
    what = passTime();
  } else if ((kind -= kActivations) < 0) {
    what = moveActivation();
  } else {
    what = finishPlayback(way);
  }
  note(what);

  // The program ends by the farewell window's click or melody and by Homeward with money, and
  // by nothing else.
  const bool ended = program_->h.app.ended();
  if (ended && way == Way::None) return failure("the program ended on none of its ways out");
  if (!ended && way != Way::None) return failure("the program did not end on its way out");
  // A new program starts before the checks, so checkProgram sees it with its fresh ledger, not the
  // program that just ended.
  if (ended) {
    ++(way == Way::FarewellClick    ? stats_.farewellClicks
       : way == Way::FarewellMelody ? stats_.farewellMelodies
                                    : stats_.homewards);
    start();
  }
  if (auto broken = checkProgram(program_->h.app, ledger_)) return failure(*broken);
  count();
  return std::nullopt;
}

// Only visible controls are kept, and only those with a Click handler when clickable is set. Each
// is clipped to its window's client area, which is the screen's size for a maximized window. A
// window is picked uniformly, then a control in proportion to its weight, then a uniform point
// inside that control.
std::optional<Soak::Aim> Soak::aim(bool clickable) {
  const forms::testing::TestServices& screen = program_->h.services;
  struct Target {
    double left, top, right, bottom;
    int weight;
  };
  std::vector<std::pair<const forms::Form*, std::vector<Target>>> windows;
  for (const forms::Form* form : program_->h.app.loadedForms()) {
    if (!form->visible()) continue;
    const bool fullScreen = form->State() == forms::WindowState::Maximized;
    const double width = fullScreen ? screen.screenWidth : form->Width();
    const double height = fullScreen ? screen.screenHeight : form->Height();
    std::vector<Target> targets;
    for (const forms::Control* c : form->stackingOrder()) {
      if (!c->Visible || (clickable && !c->Click)) continue;
      // Only the part inside the window's client area can be reached.
      const Target t{std::max(0.0, c->Left()), std::max(0.0, c->Top()),
                     std::min(width, c->Left + c->Width), std::min(height, c->Top + c->Height),
                     weightOf(*c)};
      if (t.left < t.right && t.top < t.bottom) targets.push_back(t);
    }
    if (!targets.empty()) windows.emplace_back(form, std::move(targets));
  }
  if (windows.empty()) return std::nullopt;

  // Every window with a target is equally likely, however many targets it holds.
  const auto& [form, targets] = windows[below(static_cast<int>(windows.size()))];
  int total = 0;
  for (const Target& t : targets) total += t.weight;
  // With weights 1, 6 and 1 the total is 8; a pick of 3 gives 3 − 1 = 2, then 2 − 6 < 0, so the
  // second target wins. front() is only the starting value.
  int pick = below(total);
  const Target* chosen = &targets.front();
  for (const Target& t : targets) {
    if ((pick -= t.weight) < 0) {
      chosen = &t;
      break;
    }
  }
  const double x = journal_.within(chosen->left, chosen->right);
  const double y = journal_.within(chosen->top, chosen->bottom);
  return Aim{form->name(), x, y};
}

// Controls other than buttons weigh 1, and buttons weigh 6. A sensible player's buttons on the
// table are reweighted by his points and favour raising; all other buttons keep 6.
int Soak::weightOf(const forms::Control& control) const {
  if (!dynamic_cast<const forms::Button*>(&control)) return 1;
  const auto* table = dynamic_cast<const table::Form1*>(&control.form());
  if (!sensible_ || !table) return kButtonWeight;
  const game::Table& t = table->table;
  const int points = t.s.PlayerPoints;
  if (&control == &t.Command1) return points < kStandFrom ? kLean * kButtonWeight : 1;
  if (&control == &t.Command2) return points >= kStandFrom ? kLean * kButtonWeight : 1;
  if (&control == &t.Command5) return kRaise * kButtonWeight;
  if (&control == &t.Command4) return 1;
  return kButtonWeight;
}

// Returns false and does nothing when the window is missing, hidden or already active. Otherwise
// it activates the window as the player would and processes what that posted.
bool Soak::activate(const std::string& name) {
  forms::Application& app = program_->h.app;
  forms::Form* form = app.find(name);
  if (!form || !form->visible() || app.activeForm() == form) return false;
  app.activatedByPlayer(*form);
  app.processPosted();
  return true;
}

std::string Soak::click(Way& way) {
  const std::optional<Aim> at = aim(true);
  if (!at) return "click: nothing to click";
  // A click into another window of the program makes it the active one first.
  const std::string activated = activate(at->form) ? " after activating it" : "";
  forms::Application& app = program_->h.app;
  const forms::Form* form = app.find(at->form);
  if (!form || !form->visible()) return "click on " + at->form + ": gone when activated";
  forms::Control* hit = topmostAt(*form, at->x, at->y);
  if (!hit) return "click on " + at->form + " at " + twips(at->x, at->y) + ": nothing there";
  const std::string path = hit->path();
  // The way out is recorded before the click, since the click itself may end the program.
  if (path == kFarewellPicture) way = Way::FarewellClick;
  app.click(*hit);
  app.processPosted();
  return "click " + path + " at " + twips(at->x, at->y) + activated;
}

// Only the item's name is kept across the activation, and the window and item are found again
// afterwards, because activation may change which forms are loaded.
std::string Soak::clickMenu(Way& way) {
  forms::Application& app = program_->h.app;
  std::vector<const forms::Form*> withMenus;
  for (const forms::Form* form : app.loadedForms()) {
    if (form->visible() && !form->menu().empty()) withMenus.push_back(form);
  }
  if (withMenus.empty()) return "menu: no menu shown";
  const std::string formName = withMenus[below(static_cast<int>(withMenus.size()))]->name();

  std::vector<forms::MenuItem*> leaves;
  for (forms::MenuItem* item : app.find(formName)->menu()) collectLeaves(*item, leaves);
  const auto weight = [](const forms::MenuItem* item) {
    return item->path() == kHomeward ? 1 : kMenuItemWeight;
  };
  int total = 0;
  for (const forms::MenuItem* item : leaves) total += weight(item);
  int pick = below(total);
  std::string itemName;
  for (const forms::MenuItem* item : leaves) {
    if ((pick -= weight(item)) < 0) {
      itemName = item->name();
      break;
    }
  }

  const std::string activated = activate(formName) ? " after activating its window" : "";
  forms::Form* form = app.find(formName);
  if (!form || !form->visible()) return "menu of " + formName + ": gone when activated";
  auto* item = form->find<forms::MenuItem>(itemName);
  const std::string path = item->path();
  if (path == kHomeward) {
    // The player's money is read before the click, since the click may change it or end the
    // program.
    const int money = static_cast<table::Form1*>(form)->table.s.PlayerMoney;
    if (money >= kRichEnoughToLeave) way = Way::Homeward;
  }
  app.clickMenu(*item);
  app.processPosted();
  return "menu " + path + activated;
}

std::string Soak::movePointer() {
  const std::optional<Aim> at = aim(false);
  if (!at) return "move: nothing shown";
  forms::Application& app = program_->h.app;
  // The pointer may rest on any visible control, whether or not it handles clicks.
  forms::Control* hit = topmostAt(*app.find(at->form), at->x, at->y);
  if (!hit) return "move over " + at->form + " at " + twips(at->x, at->y) + ": nothing there";
  const std::string path = hit->path();
  app.moveOver(*hit);
  app.processPosted();
  return "move over " + path + " at " + twips(at->x, at->y);
}

std::string Soak::passTime() {
  // Mostly the short waits between a player's clicks, now and then a long look.
  const int band = below(10);
  // Half the waits are 0 to 100 ms, three in ten are 100 to 700 ms, and two in ten are 700 to 3000
  // ms.
  const int ms = band < 5 ? below(101) : band < 8 ? 100 + below(601) : 700 + below(2301);
  program_->h.advance(ms);
  return "wait " + std::to_string(ms) + " ms";
}

std::string Soak::moveActivation() {
  std::vector<std::string> shown;
  for (const forms::Form* form : program_->h.app.loadedForms()) {
    if (form->visible()) shown.push_back(form->name());
  }
  if (shown.empty()) return "activate: nothing shown";
  // The pick is uniform among the shown windows; activating a window that is already active counts
  // as an event but changes nothing.
  const std::string& name = shown[below(static_cast<int>(shown.size()))];
  return activate(name) ? "activate " + name : "activate " + name + ", active already";
}

std::string Soak::finishPlayback(Way& way) {
  const auto voices = program_->engine.playing();
  if (voices.empty()) return "finish: nothing plays";
  // Each playing voice is equally likely to end, and ending the farewell melody is a way out.
  const auto& [voice, file] = voices[below(static_cast<int>(voices.size()))];
  if (file == kFarewellMelody) way = Way::FarewellMelody;
  program_->engine.finish(voice);
  program_->h.app.processPosted();
  return "finish " + file;
}

void Soak::note(std::string what) { journal_.note(stats_.events, std::move(what)); }

void Soak::count() {
  const forms::Application& app = program_->h.app;
  unsigned shown = 0;
  for (const forms::Form* form : app.loadedForms()) {
    // Each shown window sets the bit numbered by the digits after the first four characters of its
    // name, so Form3 sets bit 3.
    if (form->visible()) shown |= 1u << std::stoi(form->name().substr(4));
  }
  for (std::size_t n = 1; n < stats_.shown.size(); ++n) {
    // Counts only windows that became shown since the last count; bit 0 is never counted.
    if ((shown & ~shownBefore_) & (1u << n)) ++stats_.shown[n];
  }
  shownBefore_ = shown;
  if (const auto* table = app.find<table::Form1>(table::Form1::kName)) {
    const game::TableState& s = table->table.s;
    // Rounds are added as the rise in the round number since the last count, and start resets
    // roundBefore_ to 1 for each new program.
    stats_.rounds += s.RoundNumber - roundBefore_;
    roundBefore_ = s.RoundNumber;
    stats_.mostMoney = std::max<int>(stats_.mostMoney, s.PlayerMoney);
  }
}

// The report names the number of the event that broke, for replaying the run up to it.
std::string Soak::failure(const std::string& what) const {
  return journal_.failure(stats_.events, what);
}

}  // namespace soak
