/*
 * Tests the dealer window opened over the table while the table's music option is on. Opening it
 * plays its own melody while the upper and lower poses take turns every second. Each way of
 * closing it stops that melody and restarts the table music on a third melody exactly once. A
 * close caused by the melody's own end restarts no table music. The fixture's open() mimics the
 * table's handler, and the blink count survives from one opening to the next.
 */
#include <gtest/gtest.h>

#include "screens/form8.h"
#include "tests/screens/screens_fixture.h"

namespace {

class DealersTwentyOne : public ScreensFixture {
 protected:
  // Picks the table's Mus2 option, so every test starts with table music that the dealer window
  // has to hand back.
  DealersTwentyOne() {
    h.app.show("Form1");
    h.clickMenu("Form1", "Mus2");
  }
  // What the dealer's play does.
  void open() {
    // Runs as one table event: the table music is closed before the window is shown, so the
    // dealer's melody plays alone.
    inEvent([this] {
      table().MMControl2.Command("Close");
      h.app.show("Form8");
    });
  }
  screens::Form8& dealer() { return static_cast<screens::Form8&>(h.form("Form8")); }
  // Which pose shows over the time since the window opened.
  void expectPoses(std::int64_t opened, std::initializer_list<std::pair<int, bool>> upper) {
    // Each pair gives a time after opening and whether Image2, the upper pose, shows then.
    // advanceTo takes times from the test's start, so the opening time is added.
    for (const auto& [ms, on] : upper) {
      advanceTo(opened + ms);
      EXPECT_EQ(dealer().Image2.Visible, on) << "at " << ms << " ms";
    }
  }
};

TEST_F(DealersTwentyOne, ThePosesTakeTurnsEverySecondOverItsMelody) {
  open();
  EXPECT_TRUE(active("Form8"));
  EXPECT_EQ(h.sent("Form8.MMControl1"), (std::vector<std::string>{"Open 7.mid", "Play"}));
  EXPECT_TRUE(playing("7.mid"));
  // The upper pose holds from 0 to 999 ms, gives way at 1000 ms, and returns at 2000 ms.
  expectPoses(h.clock.nowMs(),
              {{0, true}, {999, true}, {1000, false}, {1999, false}, {2000, true}, {3000, false}});
}

enum class Closing { ClickOnTheUpperPose, ClickOnTheLowerPose, EnterOnTheWindow, TurnToTheTable };

class CloseWithTableMusic : public DealersTwentyOne,
                            public ::testing::WithParamInterface<Closing> {};

TEST_P(CloseWithTableMusic, StopsItsMelodyAndRestartsTheTableOnTheThirdMelodyOnce) {
  open();
  // Waits for the switch at 1000 ms, so the upper pose is hidden and the lower one is the picture
  // on view.
  if (GetParam() == Closing::ClickOnTheLowerPose) h.advance(1000);
  record({"Form8.MMControl1", "Form1.MMControl2", "Form1.MMControl7"});
  switch (GetParam()) {
    case Closing::ClickOnTheUpperPose:
      h.click("Form8", "Image2");
      break;
    case Closing::ClickOnTheLowerPose:
      h.click("Form8", "Image1");
      break;
    case Closing::EnterOnTheWindow:
      h.pressKey("Form8");
      break;
    case Closing::TurnToTheTable:
      h.activate("Form1");
      break;
  }
  // Every trigger yields this one sequence. The window's melody closes, and the table device is
  // closed, reopened on 3.mid and played. The table's cue plays last.
  EXPECT_EQ(log, (std::vector<std::string>{
                     "Form8.MMControl1 Close", "Form1.MMControl2 Close",
                     "Form1.MMControl2 Open 3.mid", "Form1.MMControl2 Play",
                     "Form1.MMControl7 Play",  // the table is active again
                 }));
  EXPECT_FALSE(loaded("Form8"));
  EXPECT_TRUE(active("Form1"));
  EXPECT_TRUE(playing("3.mid"));
  EXPECT_FALSE(playing("7.mid"));
}

std::string closingName(const ::testing::TestParamInfo<Closing>& info) {
  const char* names[] = {"ClickOnTheUpperPose", "ClickOnTheLowerPose", "EnterOnTheWindow",
                         "TurnToTheTable"};
  // Indexes by the enumerator's value, so this list must keep the enum's declaration order.
  return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Trigger, CloseWithTableMusic,
                         ::testing::Values(Closing::ClickOnTheUpperPose,
                                           Closing::ClickOnTheLowerPose, Closing::EnterOnTheWindow,
                                           Closing::TurnToTheTable),
                         closingName);

TEST_F(DealersTwentyOne, ASecondTriggerBeforeTheWindowIsGoneChangesNothing) {
  open();
  record({"Form8.MMControl1", "Form1.MMControl2"});
  // Three close paths fire inside one event before the window is gone. Only the first acts, so the
  // log shows a single close and a single restart.
  inEvent([&window = dealer()] {
    window.Image2_Click();
    window.Form_Deactivate();
    window.MMControl1_Done();
  });
  EXPECT_EQ(log,
            (std::vector<std::string>{"Form8.MMControl1 Close", "Form1.MMControl2 Close",
                                      "Form1.MMControl2 Open 3.mid", "Form1.MMControl2 Play"}));
}

TEST_F(DealersTwentyOne, AtTheEndOfItsMelodyItClosesAndLeavesTheTableSilent) {
  open();
  record({"Form8.MMControl1", "Form1.MMControl2", "Form1.MMControl7"});
  // A natural end closes the window and only replays the table's cue; 3.mid is never opened.
  finish("7.mid");
  EXPECT_EQ(log, (std::vector<std::string>{"Form8.MMControl1 Close", "Form1.MMControl7 Play"}));
  EXPECT_FALSE(loaded("Form8"));
  EXPECT_TRUE(active("Form1"));
  EXPECT_FALSE(playing("2.mid"));
  EXPECT_FALSE(playing("3.mid"));
}

TEST_F(DealersTwentyOne, ANextOpeningGoesOnCountingWhereTheLastStopped) {
  open();
  h.advance(1000);
  // Closed one second in, after one switch of the poses.
  h.click("Form8", "Image1");  // closed on the lower pose
  ASSERT_FALSE(loaded("Form8"));
  // The time spent closed does not move the count, which stays at 1.
  h.advance(5000);
  EXPECT_EQ(vars.BlinkTick, 1);

  open();
  // Counting resumes from 1, so the upper pose now holds two full seconds before its first switch.
  expectPoses(h.clock.nowMs(), {{0, true}, {1999, true}, {2000, false}, {3000, true}});
  h.click("Form8", "Image2");
  EXPECT_FALSE(loaded("Form8"));
  EXPECT_TRUE(playing("3.mid"));
}

}  // namespace
