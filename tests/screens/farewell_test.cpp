/*
 * Tests leaving the table through the Home menu item. With 100 the program ends at once and no
 * farewell device is touched. With 99 or -500 the table unloads, and the farewell window plays
 * 5.mid. The farewell window closes the table music when shown over it, and restarts its melody
 * each time it is activated again. It uses its watch picture as the pointer and hides the watch
 * image at the first move. It ends the program on a picture click, on Enter, or when the melody
 * finishes.
 */
#include <gtest/gtest.h>

#include "screens/form4.h"
#include "tests/screens/screens_fixture.h"

namespace {

class Farewell : public ScreensFixture {
 protected:
  Farewell() { h.app.show("Form1"); }
  void leave(int money) {
    // "Homeward", as the player chooses it.
    state().PlayerMoney = money;
    h.clickMenu("Form1", "Home");
  }
  screens::Form4& farewell() { return static_cast<screens::Form4&>(h.form("Form4")); }
};

struct Leaving {
  int money;
  bool endsAtOnce;
};

class LeaveTable : public Farewell, public ::testing::WithParamInterface<Leaving> {};

TEST_P(LeaveTable, TheRichLeaveAtOnceAndThePoorThroughTheFarewell) {
  const Leaving& l = GetParam();
  leave(l.money);
  EXPECT_EQ(h.app.ended(), l.endsAtOnce);
  if (l.endsAtOnce) {
    // An immediate end sends nothing to the farewell window's device.
    EXPECT_TRUE(h.sent("Form4.MMControl1").empty());
    return;
  }
  EXPECT_FALSE(loaded("Form1"));
  EXPECT_TRUE(active("Form4"));
  EXPECT_EQ(h.sent("Form4.MMControl1"), (std::vector<std::string>{"Open 5.mid", "Play"}));
  EXPECT_TRUE(playing("5.mid"));
}

INSTANTIATE_TEST_SUITE_P(Money, LeaveTable,
                         ::testing::Values(Leaving{100, true}, Leaving{99, false},
                                           Leaving{-500, false}),
                         [](const auto& info) {
                           const int m = info.param.money;
                           // gtest names allow only letters, digits and underscores, so -500 is
                           // spelled Minus500.
                           return (m < 0 ? "Minus" : "") + std::to_string(m < 0 ? -m : m);
                         });

TEST_F(Farewell, SilencesTheTableAndRestartsItsMelodyEachTimeThePlayerComesBack) {
  // Turns table music on so the farewell window's load has something to close.
  h.clickMenu("Form1", "Mus1");
  h.clearSent();
  // Opened over a table that is still there, its load closes the table music.
  h.app.show("Form4");
  EXPECT_EQ(h.sent("Form1.MMControl2"), (std::vector<std::string>{"Close"}));
  EXPECT_FALSE(playing("3.mid"));

  h.activate("Form1");
  EXPECT_FALSE(playing("5.mid"));
  h.activate("Form4");
  // Turning to the table closes the melody; turning back reopens it from the start, so Open and
  // Play appear twice.
  EXPECT_EQ(h.sent("Form4.MMControl1"),
            (std::vector<std::string>{"Open 5.mid", "Play", "Close", "Open 5.mid", "Play"}));
  EXPECT_TRUE(playing("5.mid"));
  EXPECT_FALSE(h.app.ended());
}

TEST_F(Farewell, ThePointerIsTheWatchAndTheWatchOnThePictureGoesAtTheFirstMove) {
  leave(99);
  EXPECT_EQ(farewell().MousePointer, forms::Pointer::Custom);
  // The window's pointer is the same picture that Image2 shows on the form.
  EXPECT_EQ(farewell().MouseIcon(), farewell().Image2.Image());
  ASSERT_TRUE(farewell().Image2.Visible);
  h.moveOver("Form4", "Image1");
  EXPECT_FALSE(farewell().Image2.Visible);
  // A second move leaves the watch hidden and does not end the program.
  h.moveOver("Form4", "Image1");
  EXPECT_FALSE(farewell().Image2.Visible);
  EXPECT_FALSE(h.app.ended());
}

TEST_F(Farewell, AClickOnThePictureEndsTheProgram) {
  leave(99);
  h.click("Form4", "Image1");
  EXPECT_TRUE(h.app.ended());
}

TEST_F(Farewell, EnterOnTheWindowEndsTheProgramAsAClickDoes) {
  leave(99);
  h.pressKey("Form4");
  EXPECT_TRUE(h.app.ended());
}

TEST_F(Farewell, TheEndOfTheMelodyEndsTheProgram) {
  leave(99);
  finish("5.mid");
  EXPECT_TRUE(h.app.ended());
}

}  // namespace
