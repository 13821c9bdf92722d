/*
 * Checks loading and showing the table window on the test harness. Loading sets the game state to
 * its starting values, opens ten sound cues in a fixed order without opening the music device, and
 * enables Timer3. Showing the window and letting virtual time run reveals one more Image7 back
 * slot on each 100 ms tick. After eight ticks, Timer3 is off and AnimStep is back at 0.
 */
#include "game/table.h"

#include <gtest/gtest.h>

#include "game/card.h"
#include "tests/support/table_fixture.h"

namespace {

class TableLoad : public TableFixture {};

TEST_F(TableLoad, SetsTheStartingState) {
  h.app.load("Form1");
  const game::TableState& s = state();
  EXPECT_EQ(s.PlayerMoney, 100);
  EXPECT_EQ(s.BankMoney, 100);
  EXPECT_EQ(s.Stake, 10);
  EXPECT_EQ(s.StakeStep, 10);
  EXPECT_EQ(s.RoundNumber, 1);
  EXPECT_EQ(s.NextCardLeft, -720);
  // The unary plus promotes each field to int, so fields of differing small integer types can
  // share one braced list.
  for (int v : {+s.DrawnSuit, +s.DrawnRank, +s.PlayerPoints, +s.DealerPoints, +s.CardsDrawn,
                +s.DealerDraws, +s.AnimStep, +s.BackDesign}) {
    EXPECT_EQ(v, 0);
  }
  // Every remembered slot starts at -1. That is outside the 0-based suit and rank ranges walked
  // below, so no slot starts out matching a real card.
  for (int i = 0; i < game::TableState::kMemory; ++i) {
    EXPECT_EQ(s.UsedSuit[i], -1);
    EXPECT_EQ(s.UsedRank[i], -1);
  }
  for (int rank = 0; rank < game::kRanks; ++rank) {
    for (int suit = 0; suit < game::kSuits; ++suit) EXPECT_FALSE(table().face(rank, suit).Visible);
  }
  EXPECT_EQ(table().Label1[0].ForeColor(), forms::Color::rgb(128, 255, 128));
  EXPECT_EQ(table().Label1[1].ForeColor(), forms::Color::rgb(128, 255, 128));
  EXPECT_TRUE(table().Timer3.Enabled);
}

TEST_F(TableLoad, OpensTheTenCuesInOrderAndLeavesTheMusicClosed) {
  // Clearing first drops whatever the fixture sent, so the list holds only what this load sends.
  h.clearSent();
  h.app.load("Form1");
  std::vector<std::string> opened;
  for (const auto& [device, command] : h.sentInOrder()) opened.push_back(device + " " + command);
  EXPECT_EQ(opened, (std::vector<std::string>{
                        "Form1.MMControl1 Open 1.wav", "Form1.MMControl7 Open 6.wav",
                        "Form1.MMControl4 Open 3.wav", "Form1.MMControl5 Open 5.wav",
                        "Form1.MMControl6 Open 8.wav", "Form1.MMControl8 Open 7.wav",
                        "Form1.MMControl9 Open 9.wav", "Form1.MMControl10 Open 10.wav",
                        "Form1.MMControl11 Open 11.wav", "Form1.MMControl12 Open 12.wav"}));
  EXPECT_TRUE(table().MMControl7.isOpen());
  // MMControl2 never appears in the opened list, so the music device stays closed after a load.
  EXPECT_FALSE(table().MMControl2.isOpen());
}

TEST_F(TableLoad, TheFanDealsOutOneSlotEvery100msThenTheDeckAndStops) {
  h.app.show("Form1");
  auto shown = [this] {
    std::vector<int> slots;
    for (int slot = 0; slot < game::kBackSlots; ++slot) {
      if (table().Image7[slot].Visible) slots.push_back(slot);
    }
    return slots;
  };
  // 99 ms is one short of the first tick, so nothing may show yet; the loop's first step adds the
  // missing 1 ms and every later step a full 100 ms.
  h.advance(99);
  EXPECT_TRUE(shown().empty());
  for (int tick = 1; tick <= 8; ++tick) {
    h.advance(tick == 1 ? 1 : 100);
    SCOPED_TRACE(tick);
    std::vector<int> expected;
    // After tick n the shown slots are exactly 0 through n-1; for example, after tick 3 they are
    // {0, 1, 2}.
    for (int slot = 0; slot < tick; ++slot) expected.push_back(slot);
    EXPECT_EQ(shown(), expected);
  }
  // Once the eighth slot is out, the timer has turned itself off and reset its step counter.
  EXPECT_FALSE(table().Timer3.Enabled);
  EXPECT_EQ(state().AnimStep, 0);
  // The other designs stay hidden.
  for (int slot = 0; slot < game::kBackSlots; ++slot) {
    EXPECT_FALSE(table().Image10[slot].Visible);
    EXPECT_FALSE(table().Image8[slot].Visible);
    EXPECT_FALSE(table().Image14[slot].Visible);
  }
}

}  // namespace
