#include <gtest/gtest.h>

#include <functional>

#include "platform/forms/testing/harness.h"
#include "tests/forms/recording_form.h"

namespace {

using Log = std::vector<std::string>;

class Windows : public ::testing::Test {
 protected:
  Windows() { registerRecordingForms(h, log, {"A", "B", "C"}); }

  RecordingForm& form(const char* name) { return static_cast<RecordingForm&>(h.form(name)); }

  forms::testing::Harness h;
  Log log;
};

struct WindowCase {
  const char* what;
  std::function<void(forms::Application&)> steps;
  Log expected;
  bool loadedAfter;
  bool visibleAfter;
};

TEST_F(Windows, LoadShowHideUnloadByName) {
  const std::vector<WindowCase> cases = {
      {"loading a loaded window does nothing",
       [](auto& app) { app.load("A"), app.load("A"); },
       {"Load A"},
       true,
       false},
      {"unloading a window that is not loaded does nothing",
       [](auto& app) { app.unload("A"); },
       {},
       false,
       false},
      {"showing loads first",
       [](auto& app) { app.show("A"); },
       {"Load A", "Activate A"},
       true,
       true},
      {"hiding keeps the window loaded",
       [](auto& app) { app.show("A"), app.hide("A"); },
       {"Load A", "Activate A", "Deactivate A"},
       true,
       false},
      {"a window loaded again starts afresh",
       [](auto& app) { app.load("A"), app.unload("A"), app.load("A"); },
       {"Load A", "Unload A", "Load A"},
       true,
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    forms::testing::Harness fresh;
    Log freshLog;
    registerRecordingForms(fresh, freshLog, {"A"});
    c.steps(fresh.app);
    EXPECT_EQ(freshLog, c.expected);
    forms::Form* a = fresh.app.find("A");
    EXPECT_EQ(a != nullptr, c.loadedAfter);
    if (a) {
      EXPECT_EQ(a->visible(), c.visibleAfter);
      EXPECT_EQ(static_cast<RecordingForm*>(a)->loads, 1);
    }
  }
}

TEST_F(Windows, AHandlerThatUnloadsItsOwnWindowRunsToItsEnd) {
  h.app.show("A");
  RecordingForm& a = form("A");
  bool finished = false;
  a.Command1.Click = [&] {
    h.app.unload("A");
    // The window is gone from the program but still whole until the handler returns.
    a.Command1.Caption = "still here";
    log.push_back(a.Command1.Caption());
    finished = true;
  };
  h.click("A", "Command1");
  EXPECT_TRUE(finished);
  EXPECT_EQ(h.app.find("A"), nullptr);
  EXPECT_EQ(log.back(), "still here");
}

TEST_F(Windows, MovingBetweenTheProgramsWindowsDeactivatesThenActivates) {
  h.app.show("A");
  h.app.show("B");
  log.clear();
  h.activate("A");
  EXPECT_EQ(log, (Log{"Deactivate B", "Activate A"}));

  // The program losing and regaining the focus: the desktop reports the same window again.
  log.clear();
  h.activate("A");
  EXPECT_TRUE(log.empty());
}

TEST_F(Windows, UnloadingTheActiveWindowHandsActivationToTheMostRecentOne) {
  h.app.show("A");
  h.app.show("B");
  h.app.show("C");
  h.activate("A");
  h.activate("C");
  log.clear();
  h.app.unload("C");
  // An unloaded window gets no Deactivate.
  EXPECT_EQ(log, (Log{"Unload C", "Activate A"}));
  EXPECT_EQ(h.app.activeForm(), h.app.find("A"));
}

// Even inside the handler that unloads it, a window that is gone is not the active one.
TEST_F(Windows, AnUnloadedWindowIsAtOnceNoLongerActive) {
  h.app.show("A");
  h.activate("A");
  const forms::Form* activeInHandler = &form("A");
  form("A").Command1.Click = [&] {
    h.app.unload("A");
    activeInHandler = h.app.activeForm();
  };
  h.click("A", "Command1");
  EXPECT_EQ(activeInHandler, nullptr);
  EXPECT_EQ(h.app.activeForm(), nullptr);
}

TEST_F(Windows, ShowingFromAHandlerActivatesAfterTheHandler) {
  h.app.show("A");
  form("A").Command1.Click = [&] {
    h.app.show("B");
    log.push_back("handler done");
  };
  log.clear();
  h.click("A", "Command1");
  EXPECT_EQ(log, (Log{"Load B", "handler done", "Deactivate A", "Activate B"}));
}

TEST_F(Windows, EndDeliversNoFurtherEvent) {
  h.app.show("A");
  h.app.show("B");
  RecordingForm& a = form("A");
  int ticks = 0;
  a.Timer1.Tick = [&] { ++ticks; };
  a.Timer1.Enabled = true;
  a.Command1.Click = [&] { h.app.end(); };
  log.clear();
  h.click("A", "Command1");
  int later = 0;
  h.app.dispatch([&] { ++later; });
  h.app.post([&] { ++later; });
  h.advance(2000);
  EXPECT_TRUE(h.app.ended());
  EXPECT_EQ(later, 0);
  EXPECT_EQ(ticks, 0);
  // The windows are gone without any of their events.
  EXPECT_TRUE(h.app.loadedForms().empty());
  EXPECT_TRUE(log.empty());
}

// The desktop may hand over a click, key or pointer move on something the player cannot reach:
// a button Qt kept the focus on after hiding it, a window's widget not yet synced. None acts.
TEST(Input, OnlyWhatThePlayerCanSeeAndUseActs) {
  struct Case {
    const char* what;
    std::function<void(RecordingForm&, forms::Application&)> make;
    bool acts;
  };
  const Case cases[] = {
      {"on view", [](auto&, auto&) {}, true},
      {"a hidden control", [](auto& f, auto&) { f.Command1.Visible = false; }, false},
      {"a disabled control", [](auto& f, auto&) { f.Command1.Enabled = false; }, false},
      {"on a hidden window", [](auto&, auto& app) { app.hide("A"); }, false},
      {"queued while on view, hidden by an event ahead of it",
       [](auto& f, auto& app) {
         app.dispatch([&f, &app] {
           app.dispatch([&f] { f.Command1.Visible = false; });
           app.click(f.Command1);
           app.moveOver(f.Command1);
           app.pressKey(f);
         });
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    forms::testing::Harness h;
    Log log;
    registerRecordingForms(h, log, {"A"});
    h.app.show("A");
    auto& a = static_cast<RecordingForm&>(h.form("A"));
    a.makeKeyboardClick();
    int clicks = 0, moves = 0, menus = 0;
    a.Item1.Click = [&] { ++menus; };
    a.Command1.Click = [&] { ++clicks; };
    a.Command1.MouseMove = [&] { ++moves; };
    c.make(a, h.app);
    h.app.click(a.Command1);
    h.app.pressKey(a);
    h.app.moveOver(a.Command1);
    // The menu bar goes with its window; its items are never hidden or disabled.
    h.app.clickMenu(a.Item1);
    const bool windowShown = a.visible();
    EXPECT_EQ(clicks, c.acts ? 2 : 0);
    EXPECT_EQ(moves, c.acts ? 1 : 0);
    EXPECT_EQ(menus, windowShown ? 1 : 0);
  }
}

// A name the program got wrong stops at once with the name in the message, not a crash later.
TEST_F(Windows, AWrongNameStopsNamingWhatWasMissing) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[&] { h.app.show("D"); }, "no form named \"D\""},
      {[&] { h.form("C"); }, "no loaded form named \"C\""},
      {[&] {
         h.app.load("A");
         h.click("A", "Command9");
       },
       "no control of A named \"Command9\""},
  };
  for (const auto& [step, message] : cases) EXPECT_DEATH(step(), message);
}

}  // namespace
