/*
 * Plays whole rounds at the card table, Form1, through the harness: clicks on its buttons and
 * menus, virtual time for its timers, and a scripted generator whose queued cards are drawn in
 * order. RoundBench names the buttons (Command1 gives a card, Command2 stands, Command3 begins a
 * round) and reads the table's sound cues from the Play commands sent to Form1's devices. Tests
 * that try many cases build a fresh RoundBench per case, so money, stake and the memory of used
 * cards start over; the rest use the fixture itself.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/card.h"
#include "tests/support/table_fixture.h"

namespace {

using namespace cards;

struct RoundBench : TableBench {
  // clearSent drops every command sent during setup, so cues() sees only what the test itself
  // causes.
  RoundBench() {
    h.app.show("Form1");
    h.advance(1000);  // the fan has been dealt out
    h.clearSent();
  }

  void give() { h.click("Form1", "Command1"); }
  void stand() { h.click("Form1", "Command2"); }
  void begin() { h.click("Form1", "Command3"); }
  // The opening deal: the player's first card and the open card, revealed 500 ms later.
  void openingDeal() {
    give();
    h.advance(500);
  }
  // The dealer plays until "Begin" shows, at most twelve steps.
  void dealerPlays() {
    // Steps of 500 ms match the dealer's draw interval; twelve of them, six seconds in all, bound
    // the loop if Begin never shows.
    for (int i = 0; i < 12 && !table().Command3.Visible; ++i) h.advance(500);
  }
  // The table's cues that sounded since record(), in order, by device name.
  std::vector<std::string> cues() {
    std::vector<std::string> order;
    for (const auto& [device, command] : h.sentInOrder()) {
      // Only Play commands to Form1's own devices count; substr(6) drops the "Form1." prefix, so
      // "Form1.MMControl1" is kept as "MMControl1".
      if (device.starts_with("Form1.") && command == "Play") order.push_back(device.substr(6));
    }
    return order;
  }
  void record() { h.clearSent(); }
};

// Round is both the gtest fixture and a bench, so test bodies call give(), table() and state()
// directly.
class Round : public ::testing::Test, public RoundBench {};

// One row per way a round can end, with money expected from a start of 100 on each side and a
// stake of 10: a lost stake leaves the bank 110 and the player 90, a win the reverse, and two aces
// double the stake to 20 before it is paid, giving 80 and 120.
struct Ending {
  const char* what;
  std::vector<game::Card> cards;  // in the order they are drawn
  int gives;                      // presses of "Give" after the opening deal
  bool stands;
  const char* cue;  // the outcome's cue
  int bank, player, stake;
  // Whether Form8 is loaded once the round is over.
  bool dealersWindow;
  const char* dealerPoints;  // the points labels once the round is over
  const char* playerPoints;
};

// The cue checked is the last one sounded, the outcome; every row must leave only Begin showing,
// the timer off and exactly the scripted cards drawn.
TEST_F(Round, EveryEndingSettlesTheStakeAndSoundsItsCue) {
  const std::vector<Ending> endings = {
      {"the player's two aces", {ace(D), pip(6, C), ace(H)}, 1, false, "MMControl12", 80, 120, 20,
       false, "", "22"},
      {"the player busts", {pip(10, D), pip(6, C), pip(10, H), king(S)}, 2, false, "MMControl6",
       110, 90, 10, false, "", "24"},
      {"the player's 22 in three cards is a bust, not two aces",
       {pip(10, D), pip(6, C), pip(8, H), king(S)}, 2, false, "MMControl6", 110, 90, 10, false, "",
       "22"},
      {"the player's sixth card",
       {jack(D), pip(6, C), jack(H), jack(S), jack(C), queen(D), queen(H)}, 5, false,
       "MMControl10", 90, 110, 10, false, "", "14"},
      {"the player's sixth card over 21 is a bust",
       {pip(10, D), pip(6, C), jack(H), jack(S), jack(C), queen(D), pip(7, H)}, 5, false,
       "MMControl6", 110, 90, 10, false, "", "26"},
      {"the dealer's two aces", {pip(10, D), pip(6, C), pip(9, H), ace(S), ace(C)}, 1, true,
       "MMControl12", 120, 80, 20, false, "22", "19"},
      {"the dealer's 22 in three cards is a bust, not two aces",
       {pip(10, D), pip(6, C), pip(10, H), pip(10, S), pip(6, H), pip(6, D)}, 1, true,
       "MMControl5", 90, 110, 10, false, "22", "20"},
      {"the dealer busts", {pip(10, D), pip(6, C), pip(9, H), pip(10, S), pip(7, C), pip(10, C)},
       1, true, "MMControl5", 90, 110, 10, false, "27", "19"},
      {"the dealer's sixth card over 21 is a bust",
       {pip(10, D), pip(6, C), pip(10, H), jack(S), jack(C), jack(H), queen(S), queen(C),
        pip(10, S)},
       1, true, "MMControl5", 90, 110, 10, false, "22", "20"},
      {"the dealer's sixth card at 21 beats the player's 21",
       {ace(D), pip(6, C), pip(10, H), jack(S), jack(C), jack(H), queen(S), king(S), pip(8, S)}, 1,
       true, "MMControl10", 110, 90, 10, false, "21", "21"},
      {"the dealer stands on 21 against 20",
       {pip(10, D), pip(6, C), pip(10, H), ace(S), pip(10, S)}, 1, true, "MMControl4", 110, 90, 10,
       true, "21", "20"},
      {"both on 21", {ace(D), pip(6, C), pip(10, H), pip(10, S), ace(C)}, 1, true, "MMControl9",
       100, 100, 10, false, "21", "21"},
      {"the dealer stands lower", {pip(10, D), pip(6, C), pip(10, H), pip(10, S), pip(9, C)}, 1,
       true, "MMControl8", 90, 110, 10, false, "19", "20"},
      {"the dealer stands higher", {pip(10, D), pip(6, C), pip(9, H), pip(10, S), pip(10, C)}, 1,
       true, "MMControl11", 110, 90, 10, false, "20", "19"},
  };
  for (const Ending& e : endings) {
    SCOPED_TRACE(e.what);
    // A fresh bench per row, so one ending's money and memory of cards cannot leak into the next.
    RoundBench t;
    // Each card is queued as a deal of its own, in the order the row lists them.
    for (const game::Card& c : e.cards) t.random.deal({c});
    t.record();
    t.openingDeal();
    for (int i = 0; i < e.gives; ++i) t.give();
    if (e.stands) {
      t.stand();
      t.dealerPlays();
    }
    // dealtAll shows that the ending came from exactly the scripted cards, with none left over.
    EXPECT_TRUE(t.random.dealtAll());
    EXPECT_TRUE(t.table().Command3.Visible);
    EXPECT_FALSE(t.table().Command1.Visible);
    EXPECT_FALSE(t.table().Command2.Visible);
    EXPECT_FALSE(t.table().Timer1.Enabled);
    ASSERT_FALSE(t.cues().empty());
    EXPECT_EQ(t.cues().back(), e.cue);
    EXPECT_EQ(t.state().BankMoney, e.bank);
    EXPECT_EQ(t.state().PlayerMoney, e.player);
    EXPECT_EQ(t.state().Stake, e.stake);
    EXPECT_EQ(t.table().Label2[0].Caption(), std::to_string(e.bank));
    EXPECT_EQ(t.table().Label2[1].Caption(), std::to_string(e.player));
    EXPECT_EQ(t.table().Label2[2].Caption(), std::to_string(e.stake));
    // Every row plays one round, so the status line reads the first round.
    EXPECT_EQ(t.table().StatusBar1.SimpleText(), " You has play 1 once ");
    EXPECT_EQ(t.table().Label1[0].Caption(), e.dealerPoints);
    EXPECT_EQ(t.table().Label1[1].Caption(), e.playerPoints);
    EXPECT_EQ(t.h.app.find("Form8") != nullptr, e.dealersWindow);
    // Only the dealer's 21 against 20 loads Form8, and then MMControl2 must be closed.
    if (e.dealersWindow) {
      EXPECT_FALSE(t.table().MMControl2.isOpen());
    }
  }
}

// Within one event's changes, the bank's label must change before the player's.
TEST_F(Round, TheBanksLabelIsWrittenBeforeThePlayers) {
  random.deal({pip(10, D), pip(6, C), pip(10, H), king(S)});
  openingDeal();
  give();
  // The order shows in the changes the desktop syncs after the event.
  h.app.takeChanged();
  // The call above discarded the changes of the earlier give, so this one returns only the bust's
  // changes.
  give();
  std::vector<forms::Object*> changed = h.app.takeChanged();
  auto at = [&](forms::Object* o) { return std::find(changed.begin(), changed.end(), o); };
  // An object missing from the list yields the end iterator, which sorts after every object that
  // was found.
  EXPECT_LT(at(&table().Label2[0]), at(&table().Label2[1]));
}

// The first card shows at once at (360, 1920) with 11 points; the open card shows at (8000, 1200)
// only at exactly 500 ms, and only then do Give and Stand come back.
TEST_F(Round, TheOpeningDealShowsTheOpenCardAfterHalfASecond) {
  random.deal({ace(D), pip(7, C)});
  record();
  give();
  forms::Picture& first = table().face(0, D);
  forms::Picture& open = table().face(5, C);
  EXPECT_TRUE(first.Visible);
  EXPECT_EQ(first.Left, 360);
  EXPECT_EQ(first.Top, 1920);
  EXPECT_EQ(table().Label1[1].Caption(), "11");
  EXPECT_FALSE(open.Visible);
  EXPECT_FALSE(table().Command1.Visible);
  EXPECT_FALSE(table().Command4.Visible);
  // Each card dealt hides one back of the fan: the first card hides slot 0, the revealed open card
  // slot 1.
  EXPECT_FALSE(table().backs()[0].Visible);
  h.advance(499);
  EXPECT_FALSE(open.Visible);
  h.advance(1);
  EXPECT_TRUE(open.Visible);
  EXPECT_EQ(open.Left, 8000);
  EXPECT_EQ(open.Top, 1200);
  EXPECT_FALSE(table().backs()[1].Visible);
  EXPECT_TRUE(table().Command1.Visible);
  EXPECT_TRUE(table().Command2.Visible);
  EXPECT_EQ(state().PlayerPoints, 11);  // the open card counts for nobody
  // The card cue: once for the open card at the deal, once when it is revealed.
  EXPECT_EQ(cues(), (std::vector<std::string>{"MMControl1", "MMControl1"}));
}

// As the cases show, the player's first card is silent, the open card sounds twice (when dealt and
// when revealed) and each further card once; a bust sounds its own cue instead of the card cue,
// while a sixth card sounds the card cue and then its ending.
TEST_F(Round, TheCardCueSoundsForEveryCardButTheFirstAndNotForAnEnding) {
  struct Case {
    const char* what;
    std::vector<game::Card> cards;
    int gives;
    std::vector<std::string> cues;
  };
  const Case cases[] = {
      {"a plain second card",
       {pip(6, D), pip(6, C), pip(7, H)},
       1,
       {"MMControl1", "MMControl1", "MMControl1"}},
      {"21 does not end the turn and sounds once",
       {ace(D), pip(6, C), pip(10, H)},
       1,
       {"MMControl1", "MMControl1", "MMControl1"}},
      {"a bust sounds only the bust",
       {pip(10, D), pip(6, C), pip(10, H), king(S)},
       2,
       {"MMControl1", "MMControl1", "MMControl1", "MMControl6"}},
      {"a sixth card at 21: the card cue, then six cards",
       {jack(D), pip(6, C), jack(H), jack(S), jack(C), king(D), pip(9, D)},
       5,
       {"MMControl1", "MMControl1", "MMControl1", "MMControl1", "MMControl1", "MMControl1",
        "MMControl1", "MMControl10"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RoundBench t;
    for (const game::Card& card : c.cards) t.random.deal({card});
    t.record();
    t.openingDeal();
    for (int i = 0; i < c.gives; ++i) t.give();
    EXPECT_EQ(t.cues(), c.cues);
  }
}

// After Stand the dealer draws one card per 500 ms and none before: its first card lands at (360,
// 360) and its third at Left 2520. With 17 it draws again; the second bench shows that 18 ends the
// turn, two draws and the judgement taking 1500 ms.
TEST_F(Round, TheDealerDrawsEveryHalfSecondOnSeventeenAndStandsOnEighteen) {
  random.deal({pip(10, D), pip(6, C), pip(10, H), pip(10, S), pip(7, S), pip(9, C)});
  openingDeal();
  give();
  stand();
  EXPECT_FALSE(table().Command1.Visible);
  h.advance(499);
  EXPECT_EQ(state().DealerDraws, 0);
  h.advance(1);
  EXPECT_EQ(state().DealerDraws, 1);
  EXPECT_EQ(table().face(8, S).Top, 360);
  EXPECT_EQ(table().face(8, S).Left, 360);
  h.advance(500);
  EXPECT_EQ(state().DealerPoints, 17);
  h.advance(500);  // 17: the dealer draws again
  EXPECT_EQ(state().DealerDraws, 3);
  EXPECT_EQ(table().face(7, C).Left, 2520);

  RoundBench standing;
  standing.random.deal({pip(10, D), pip(6, C), pip(10, H), pip(10, S), pip(8, S)});
  standing.openingDeal();
  standing.give();
  standing.stand();
  standing.h.advance(1500);  // two cards and the judgement
  EXPECT_EQ(standing.state().DealerDraws, 2);
  EXPECT_TRUE(standing.table().Command3.Visible);
}

// Once a round passes seven cards, a draw shows back slot 6 and hides it again within 100 ms.
TEST_F(Round, BeyondTheSeventhCardSlotSixFlashesForATick) {
  // The player holds four cards, so the dealer's third card is the eighth of the round.
  random.deal({jack(D), pip(6, C), jack(H), jack(S), pip(6, H), jack(C), queen(D), pip(7, D)});
  openingDeal();
  give();
  give();
  stand();
  h.advance(1500);  // the dealer's first three cards, the fifth to seventh of the round
  EXPECT_EQ(state().CardsDrawn, 7);
  EXPECT_FALSE(table().backs()[6].Visible);
  h.advance(500);  // the eighth card
  EXPECT_EQ(state().CardsDrawn, 8);
  EXPECT_TRUE(table().backs()[6].Visible);
  h.advance(100);
  EXPECT_FALSE(table().backs()[6].Visible);
}

// Begin after a lost round sounds MMControl7 and starts round 2. Every face is hidden and parked
// at (-720, 1920), every back is hidden and the stake stays at 10; after 800 ms the fan shows
// again.
TEST_F(Round, BeginClearsTheTableAndDealsTheFanOutAgain) {
  random.deal({pip(10, D), pip(6, C), pip(10, H), king(S)});
  openingDeal();
  give();
  give();
  record();
  begin();
  EXPECT_EQ(cues(), (std::vector<std::string>{"MMControl7"}));
  EXPECT_EQ(state().RoundNumber, 2);
  EXPECT_EQ(state().CardsDrawn, 0);
  EXPECT_EQ(state().NextCardLeft, -720);
  EXPECT_EQ(table().Label1[0].Caption(), "");
  EXPECT_EQ(table().Label1[1].Caption(), "");
  for (int rank = 0; rank < game::kRanks; ++rank) {
    for (int suit = 0; suit < game::kSuits; ++suit) {
      const forms::Picture& f = table().face(rank, suit);
      EXPECT_FALSE(f.Visible);
      EXPECT_EQ(f.Left, -720);
      EXPECT_EQ(f.Top, 1920);
    }
  }
  for (int d = 0; d < 4; ++d) {
    for (int slot = 0; slot < game::kBackSlots; ++slot) EXPECT_FALSE(table().back(d, slot).Visible);
  }
  EXPECT_TRUE(table().Command1.Visible);
  EXPECT_TRUE(table().Command4.Visible);
  EXPECT_TRUE(table().Command5.Visible);
  EXPECT_FALSE(table().Command3.Visible);
  EXPECT_EQ(state().Stake, 10);
  h.advance(800);
  for (int slot = 0; slot < game::kBackSlots; ++slot) EXPECT_TRUE(table().backs()[slot].Visible);
  // The memory keeps the first round's cards.
  EXPECT_EQ(state().UsedRank[0], 8);
  // Slot 3 holds the fourth card drawn, king(S), so the memory keeps the cards in draw order.
  EXPECT_EQ(state().UsedSuit[3], S);
}

// A Give 50 ms into the fan hides slot 0 before the fan reaches it; the fan then shows it anyway,
// so it ends visible while slot 1 stays hidden.
TEST_F(Round, AGiveBeforeTheFanReachesSlotZeroLeavesThatBackShown) {
  random.deal({pip(10, D), pip(6, C), pip(10, H), king(S), pip(7, H), pip(8, H)});
  openingDeal();
  give();
  give();
  begin();
  h.advance(50);
  give();  // slot 0 hidden before the fan shows it
  h.advance(1000);
  EXPECT_TRUE(table().backs()[0].Visible);
  EXPECT_FALSE(table().backs()[1].Visible);  // the open card took it when it was revealed
}

// Stakes move by 10 between a floor of 10 and a ceiling of the player's money or 1000, whichever
// is lower; a stake already above the money can still be lowered. The cases share one bench, and
// each sets money and stake first.
TEST_F(Round, StakesMoveInStepsWithinTheirBounds) {
  struct Case {
    const char* what;
    int money, stake;
    const char* button;
    int expected;
  };
  const Case cases[] = {
      {"Below at 10 does nothing", 100, 10, "Command4", 10},
      {"Below at 20 gives 10", 100, 20, "Command4", 10},
      {"Upwards at 90 with 100 gives 100", 100, 90, "Command5", 100},
      {"Upwards at 100 with 100 does nothing", 100, 100, "Command5", 100},
      {"Upwards stops at 1000", 5000, 1000, "Command5", 1000},
      {"Upwards at 990 with 5000 gives 1000", 5000, 990, "Command5", 1000},
      {"Upwards with nothing does nothing", 0, 10, "Command5", 10},
      {"Below lowers a doubled stake above the money", 100, 640, "Command4", 630},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    state().PlayerMoney = c.money;
    state().Stake = c.stake;
    h.click("Form1", c.button);
    EXPECT_EQ(state().Stake, c.expected);
    // The label is checked only when the stake moved.
    if (c.expected != c.stake) {
      EXPECT_EQ(table().Label2[2].Caption(), std::to_string(c.expected));
    }
  }
}

// Money of -1000 or less ends the game at Begin: Form1 unloads and Form4 shows, while -999 starts
// round 2. Begin is made visible by hand so it can be clicked without playing a round.
TEST_F(Round, BeginAtRuinSaysFarewellInsteadOfANewRound) {
  const std::pair<int, bool> cases[] = {{-1000, true}, {-999, false}, {-32768, true}};
  for (const auto& [money, ruined] : cases) {
    SCOPED_TRACE(money);
    RoundBench t;
    t.h.app.show("Form1");
    t.state().PlayerMoney = money;
    t.table().Command3.Visible = true;
    t.h.click("Form1", "Command3");
    EXPECT_EQ(t.h.app.find("Form1") == nullptr, ruined);
    EXPECT_EQ(t.h.app.find("Form4") != nullptr, ruined);
    if (!ruined) {
      EXPECT_EQ(t.state().RoundNumber, 2);
    }
  }
}

// Advantage, Command6, appears at Begin from 1000. After Mus2 is chosen from the menu, Advantage
// closes MMControl2, opens Form3 below 5000 and Form7 from 5000, and plays 4.mid.
TEST_F(Round, AdvantageIsOfferedFromAThousandAndClaimsTheRightPrize) {
  struct Case {
    int money;
    bool offered;
    const char* window;  // shown by "Advantage"
  };
  const Case cases[] = {
      {999, false, nullptr}, {1000, true, "Form3"}, {4999, true, "Form3"}, {5000, true, "Form7"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.money);
    RoundBench t;
    t.h.app.show("Form1");
    t.state().PlayerMoney = c.money;
    t.table().Command3.Visible = true;
    t.h.click("Form1", "Command3");
    EXPECT_EQ(t.table().Command6.Visible(), c.offered);
    if (!c.offered) continue;
    t.h.clickMenu("Form1", "Mus2");
    t.h.click("Form1", "Command6");
    EXPECT_FALSE(t.table().MMControl2.isOpen());
    const forms::Form* shown = t.h.app.find(c.window);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->visible());
    EXPECT_TRUE(t.engine.playing(t.engine.voiceOf("4.mid")));
  }
}

// Begin at 999 hides an open Form3 and Command6 again.
TEST_F(Round, BeginBelowAThousandHidesAnOpenPrizeWindow) {
  state().PlayerMoney = 1000;
  table().Command3.Visible = true;
  h.click("Form1", "Command3");
  h.click("Form1", "Command6");
  ASSERT_TRUE(h.form("Form3").visible());
  state().PlayerMoney = 999;
  table().Command3.Visible = true;
  h.click("Form1", "Command3");
  EXPECT_FALSE(h.form("Form3").visible());
  EXPECT_FALSE(table().Command6.Visible);
  // Hiding the window does not stop its melody.
  EXPECT_TRUE(engine.playing(engine.voiceOf("4.mid")));
}

// Home ends the program with 100 or more; below that, Form1 unloads and Form4 shows.
TEST_F(Round, HomewardEndsWithAHundredAndSaysFarewellBelow) {
  for (const int money : {100, 99, -500}) {
    SCOPED_TRACE(money);
    RoundBench t;
    t.h.app.show("Form1");
    t.state().PlayerMoney = money;
    t.h.clickMenu("Form1", "Home");
    EXPECT_EQ(t.h.app.ended(), money >= 100);
    if (money < 100) {
      EXPECT_EQ(t.h.app.find("Form1"), nullptr);
      EXPECT_TRUE(t.h.form("Form4").visible());
    }
  }
}

// Form2 plays 0.mid; clicking Image1 unloads it, and 1.mid plays while the dealt cards remain as
// they were. It is done twice to show that it repeats.
TEST_F(Round, OnProgramBringsTheTitleBackOverTheSameGameTwice) {
  random.deal({pip(10, D), pip(6, C)});
  openingDeal();
  for (int time = 0; time < 2; ++time) {
    SCOPED_TRACE(time);
    h.clickMenu("Form1", "About");
    EXPECT_FALSE(table().MMControl2.isOpen());
    ASSERT_NE(h.app.find("Form2"), nullptr);
    EXPECT_TRUE(engine.playing(engine.voiceOf("0.mid")));
    h.click("Form2", "Image1");
    EXPECT_EQ(h.app.find("Form2"), nullptr);
    EXPECT_EQ(state().CardsDrawn, 2);  // the same game
    EXPECT_TRUE(engine.playing(engine.voiceOf("1.mid")));
  }
}

// 20000 doubled saturates to 32767; the player's 100 + 32767 also saturates to 32767, while the
// bank's 100 - 32767 is -32667, inside the range.
TEST_F(Round, DoublingAtTheTopSaturatesInsteadOfWrapping) {
  state().Stake = 20000;
  random.deal({ace(D), pip(6, C), ace(H)});
  openingDeal();
  give();
  EXPECT_EQ(state().Stake, 32767);
  EXPECT_EQ(state().PlayerMoney, 32767);
  EXPECT_EQ(state().BankMoney, -32667);
}

// 21 does not hand the turn to the dealer: Give and Stand stay, and 2000 ms later the dealer has
// drawn nothing.
TEST_F(Round, TwentyOneLeavesTheTurnToThePlayer) {
  random.deal({ace(D), pip(6, C), pip(10, H)});
  openingDeal();
  give();
  EXPECT_EQ(state().PlayerPoints, 21);
  EXPECT_TRUE(table().Command1.Visible);
  EXPECT_TRUE(table().Command2.Visible);
  EXPECT_FALSE(table().Command3.Visible);
  h.advance(2000);
  EXPECT_EQ(state().DealerDraws, 0);
}

// The doubled 20 survives Begin; losing it takes the player from 120 back to 100.
TEST_F(Round, ADoubledStakeCarriesIntoTheNextRound) {
  random.deal({ace(D), pip(6, C), ace(H), pip(10, D), pip(7, C), pip(10, H), king(S)});
  openingDeal();
  give();  // two aces: the stake doubles
  begin();
  EXPECT_EQ(state().Stake, 20);
  EXPECT_EQ(table().Label2[2].Caption(), "20");
  openingDeal();
  give();
  give();  // a bust loses the doubled stake
  EXPECT_EQ(state().PlayerMoney, 100);
}

// After Stand the record holds only the dealer's turn: a card cue for each dealer card, then
// MMControl8 for the outcome.
TEST_F(Round, TheDealersTurnSoundsTheCardCueForEachCardThenTheOutcome) {
  random.deal({pip(10, D), pip(6, C), pip(10, H), pip(7, S), pip(6, H), pip(6, D)});
  openingDeal();
  give();
  record();
  stand();
  dealerPlays();
  EXPECT_EQ(cues(), (std::vector<std::string>{"MMControl1", "MMControl1", "MMControl1",
                                              "MMControl8"}));
}

// A cue that has played stands at its end, as on the real engine: only its rewind lets it sound
// in the next round.
TEST_F(Round, EveryCueSoundsAgainInTheNextRound) {
  // Wav cues end as soon as they play, so a cue sounds in a later round only if it was rewound.
  // Each round has one bust, three card cues and one 6.wav from Begin; one more 6.wav comes from
  // the table's activation.
  engine.endAtOnce(".wav");
  const int rounds = 3;
  for (int round = 0; round < rounds; ++round) {
    random.deal({pip(10, D), pip(6, C), pip(10, H), king(S)});
    openingDeal();
    give();
    give();  // a bust
    begin();
    h.advance(1000);
    // The memory of used cards would keep the same cards from coming again.
    state().UsedRank.fill(-1);
    state().UsedSuit.fill(-1);
  }
  EXPECT_EQ(engine.plays("8.wav"), rounds);      // the bust
  EXPECT_EQ(engine.plays("1.wav"), 3 * rounds);  // the open card twice and the second card
  EXPECT_EQ(engine.plays("6.wav"), rounds + 1);  // each new round, and the table's activation
}

// Mus1 starts 3.mid on the table; the dealer's 21 or the NoMusic menu must stop it and close
// MMControl2.
TEST_F(Round, TheTableMusicStopsForTheDealersTwentyOneAndForMusicOff) {
  struct Case {
    const char* what;
    std::function<void(RoundBench&)> stop;
  };
  const Case cases[] = {
      {"the dealer's twenty-one",
       [](RoundBench& t) {
         t.random.deal({pip(10, D), pip(6, C), pip(10, H), ace(S), pip(10, S)});
         t.openingDeal();
         t.give();
         t.stand();
         t.dealerPlays();
       }},
      {"Music Off", [](RoundBench& t) { t.h.clickMenu("Form1", "NoMusic"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RoundBench t;
    t.h.clickMenu("Form1", "Mus1");
    ASSERT_TRUE(t.engine.playing(t.engine.voiceOf("3.mid")));
    c.stop(t);
    EXPECT_FALSE(t.engine.playing(t.engine.voiceOf("3.mid")));
    EXPECT_FALSE(t.table().MMControl2.isOpen());
  }
}

// The status line shows the round's count; each loop clears the memory of used cards so the same
// four cards can be drawn again.
TEST_F(Round, TheRoundLineCountsEveryRound) {
  for (int round = 1; round <= 3; ++round) {
    SCOPED_TRACE(round);
    random.deal({pip(10, D), pip(6, C), pip(10, H), king(S)});
    openingDeal();
    give();
    give();
    EXPECT_EQ(table().StatusBar1.SimpleText(), " You has play " + std::to_string(round) + " once ");
    begin();
    h.advance(1000);
    state().UsedRank.fill(-1);
    state().UsedSuit.fill(-1);
  }
}

}  // namespace
