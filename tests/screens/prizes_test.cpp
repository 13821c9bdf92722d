/*
 * Tests claimPrize and the prize windows it opens. Below 1000 no window shows. From 1000 to 4999
 * Form3 shows. At 5000 the big-prize Form7 shows instead. Form3 loads and plays 4.mid in every
 * case. In Form3, a click on the picture starts a circle blinking each half second, and a hidden
 * spot opens the tall picture in Form5 with 6.mid. Form7's spot opens the wide picture in Form6.
 * Pictures are centred on the screen size at that moment, measured in twips at 15 per pixel.
 */
#include "screens/prizes.h"

#include <gtest/gtest.h>

#include "screens/form3.h"
#include "screens/form5.h"
#include "screens/form6.h"
#include "screens/form7.h"
#include "tests/screens/screens_fixture.h"

namespace {

class Prizes : public ScreensFixture {
 protected:
  void claim(int money) {
    // Runs the claim as one table event, so the posted work settles before the checks read the
    // windows.
    inEvent([this, money] { screens::claimPrize(h.app, money); });
  }
  void screen(int widthPx, int heightPx) {
    // The harness takes the screen in twips at 15 per pixel, so 1024 pixels become 15360.
    h.services.screenWidth = widthPx * 15;
    h.services.screenHeight = heightPx * 15;
  }
  screens::Form3& prize() { return static_cast<screens::Form3&>(h.form("Form3")); }
  forms::Picture& picture(const std::string& form, const std::string& name = "Image1") {
    return h.get<forms::Picture>(form, name);
  }
};

struct Claim {
  int money;
  bool prizeWindow;
  bool bigPrize;
};

class ClaimPrize : public Prizes, public ::testing::WithParamInterface<Claim> {};

TEST_P(ClaimPrize, OpensTheWindowForTheMoneyAndAlwaysPlaysThePrizeMelody) {
  const Claim& c = GetParam();
  claim(c.money);
  ASSERT_TRUE(loaded("Form3"));  // it carries the melody even when unseen
  EXPECT_EQ(shown("Form3"), c.prizeWindow);
  EXPECT_EQ(shown("Form7"), c.bigPrize);
  if (c.prizeWindow || c.bigPrize) {
    EXPECT_TRUE(active(c.bigPrize ? "Form7" : "Form3"));
  }
  // The device is closed before 4.mid opens, even on a first claim.
  EXPECT_EQ(h.sent("Form3.MMControl1"), (std::vector<std::string>{"Close", "Open 4.mid", "Play"}));
  EXPECT_TRUE(playing("4.mid"));
}

INSTANTIATE_TEST_SUITE_P(Money, ClaimPrize,
                         ::testing::Values(Claim{999, false, false}, Claim{1000, true, false},
                                           Claim{4999, true, false}, Claim{5000, false, true}),
                         [](const auto& info) { return std::to_string(info.param.money); });

TEST_F(Prizes, ClickingThePictureBlinksTheCircleEveryHalfSecond) {
  claim(1000);
  h.click("Form3", "Image1");
  // Each pair gives absolute test time and circle visibility. The circle comes on at 500 ms, goes
  // off at 1000 ms, and comes on again at 1500 ms.
  const std::pair<int, bool> seen[] = {{499, false},  {500, true},   {999, true},
                                       {1000, false}, {1499, false}, {1500, true}};
  for (const auto& [ms, on] : seen) {
    advanceTo(ms);
    EXPECT_EQ(prize().Shape2.Visible, on) << "at " << ms << " ms";
  }
  // A hidden window blinks on.
  inEvent([this] { h.app.hide("Form3"); });
  advanceTo(2000);
  // 2000 ms falls in an off phase, so the timer kept toggling while the window was hidden.
  EXPECT_FALSE(prize().Shape2.Visible);
  EXPECT_TRUE(playing("4.mid"));
}

TEST_F(Prizes, ACloseStopsTheMelodyAndTheNextWindowIsFreshButKeepsTheCount) {
  claim(1000);
  h.click("Form3", "Image1");
  advanceTo(500);
  ASSERT_TRUE(prize().Shape2.Visible);
  // A changed caption lets the next claim show that it builds a fresh window rather than reusing
  // this one.
  prize().Caption = " Приз";
  inEvent([this] { h.app.unload("Form3"); });  // its close button
  EXPECT_FALSE(playing("4.mid"));

  claim(1000);
  // The fresh window has its caption back, the circle hidden and its timer stopped.
  EXPECT_EQ(prize().Caption(), " Prize");
  EXPECT_FALSE(prize().Shape2.Visible);
  EXPECT_FALSE(prize().Timer1.Enabled);
  advanceTo(2000);
  EXPECT_FALSE(prize().Shape2.Visible);

  // The count stood at 1, so the first tick of the new window only completes the old blink.
  h.click("Form3", "Image1");
  // The click comes at 2000 ms. The tick at 2500 ms only completes the old blink, leaving the
  // circle off, and the tick at 3000 ms shows it.
  advanceTo(2500);
  EXPECT_FALSE(prize().Shape2.Visible);
  advanceTo(3000);
  EXPECT_TRUE(prize().Shape2.Visible);
}

TEST_F(Prizes, TheHiddenSpotCentresTheTallPictureAndSwitchesTheMelody) {
  claim(1000);
  h.clearSent();
  h.click("Form3", "Image2");
  EXPECT_TRUE(active("Form5"));
  // Taller than the 768-pixel screen: equal parts cut off at the top and the bottom.
  EXPECT_EQ(picture("Form5").Top, 768 * 15 / 2.0 - 1255 * 15 / 2.0);
  // Centred across the same way: (1024 − 978) × 15 / 2 = 345 twips from the left, while the top
  // sits at (768 − 1255) × 15 / 2 = −3652.5.
  EXPECT_EQ(picture("Form5").Left, 1024 * 15 / 2.0 - 978 * 15 / 2.0);
  EXPECT_EQ(h.sent("Form3.MMControl1"), (std::vector<std::string>{"Close", "Open 6.mid", "Play"}));
  EXPECT_TRUE(playing("6.mid"));
  EXPECT_FALSE(playing("4.mid"));

  h.click("Form5", "Image1");
  // A click on the tall picture only hides Form5. The prize window is active again and 6.mid keeps
  // playing.
  EXPECT_TRUE(loaded("Form5"));
  EXPECT_FALSE(shown("Form5"));
  EXPECT_TRUE(active("Form3"));
  EXPECT_TRUE(playing("6.mid"));

  // The next opening centres again, on the screen as it is now.
  screen(800, 600);
  h.click("Form3", "Image2");
  EXPECT_TRUE(shown("Form5"));
  // On a 600-pixel-high screen the top becomes (600 − 1255) × 15 / 2 = −4912.5.
  EXPECT_EQ(picture("Form5").Top, 600 * 15 / 2.0 - 1255 * 15 / 2.0);
  EXPECT_EQ(picture("Form5").Left, 800 * 15 / 2.0 - 978 * 15 / 2.0);
}

TEST_F(Prizes, TheBigPrizeIsCentredWithItsSpotInTheMiddleEvenOnASmallerScreen) {
  screen(600, 400);
  claim(5000);
  // The screen measures 9000×6000 twips. The 9600×7200 picture sits at (9000 − 9600) / 2 = −300
  // and (6000 − 7200) / 2 = −600. The spot's centre lands on the screen's centre at 4500,3000.
  EXPECT_EQ(picture("Form7").Left, -300);
  EXPECT_EQ(picture("Form7").Top, -600);
  EXPECT_EQ(picture("Form7", "Image2").Left, 4500 - 855 / 2.0);
  EXPECT_EQ(picture("Form7", "Image2").Top, 3000 - 975 / 2.0);
  h.clearSent();

  h.click("Form7", "Image2");
  EXPECT_FALSE(shown("Form7"));
  EXPECT_TRUE(loaded("Form7"));
  EXPECT_TRUE(active("Form6"));
  // The wide picture is centred on that same point: 4500 − 15360 / 2 = −3180 across and 3000 −
  // 11520 / 2 = −2760 down.
  EXPECT_EQ(picture("Form6").Left, 4500 - 1024 * 15 / 2.0);
  EXPECT_EQ(picture("Form6").Top, 3000 - 768 * 15 / 2.0);
  // Opening the wide picture sends nothing to Form3's device, so 4.mid goes on.
  EXPECT_TRUE(h.sent("Form3.MMControl1").empty());
  EXPECT_TRUE(playing("4.mid"));
  EXPECT_FALSE(shown("Form3"));

  h.click("Form6", "Image1");
  EXPECT_FALSE(shown("Form6"));
  EXPECT_TRUE(loaded("Form6"));

  // Anywhere but the spot just hides the big prize.
  screen(1024, 768);
  claim(5000);
  EXPECT_TRUE(shown("Form7"));
  // On 1024×768 the big picture is centred normally: (15360 − 9600) / 2 = 2880.
  EXPECT_EQ(picture("Form7").Left, 1024 * 15 / 2.0 - 9600 / 2.0);
  h.click("Form7", "Image1");
  EXPECT_FALSE(shown("Form7"));
  EXPECT_FALSE(shown("Form6"));
}

// Enter or Space on a full-screen picture does what a click on it does: it hides that window
// and opens nothing else. The prize window, which has buttons of its own, takes no such key.
TEST_F(Prizes, EnterOnAFullScreenPictureHidesItAsAClickDoes) {
  claim(1000);
  h.pressKey("Form3");
  EXPECT_TRUE(shown("Form3"));
  EXPECT_FALSE(prize().Timer1.Enabled) << "Enter clicked the prize picture";

  h.click("Form3", "Image2");
  ASSERT_TRUE(active("Form5"));
  h.pressKey("Form5");
  EXPECT_FALSE(shown("Form5"));
  EXPECT_TRUE(active("Form3"));

  claim(5000);
  ASSERT_TRUE(shown("Form7"));
  h.pressKey("Form7");
  EXPECT_FALSE(shown("Form7"));
  EXPECT_FALSE(shown("Form6")) << "Enter took the hidden spot";

  claim(5000);
  h.click("Form7", "Image2");
  ASSERT_TRUE(active("Form6"));
  h.pressKey("Form6");
  EXPECT_FALSE(shown("Form6"));
  EXPECT_TRUE(playing("4.mid"));
}

}  // namespace
