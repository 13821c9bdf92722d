/*
 * Plays the rounds on the table window, all through the shared state s. Form_Load sets the money
 * and stake, opens the cues and starts Timer3, which lays the fan out one slot per tick. Give
 * (Command1) deals the player's cards; its first press also deals the open card, which Timer2
 * shows later. Be enough (Command2) starts Timer1, which draws one dealer card per tick until one
 * of its end cases settles the stake. Begin (Command3) clears the table for the next round.
 */
#include "game/table.h"

#include <array>

#include "game/card.h"
#include "game/deck.h"
#include "game/money.h"
#include "game/places.h"
#include "platform/forms/application.h"
#include "platform/forms/form.h"
#include "platform/forms/required.h"
#include "sound/cue_table.h"

namespace game {

namespace {

constexpr int kFanInterval = 100;
constexpr int kDealerInterval = 500;
constexpr int kOpenCardInterval = 500;
constexpr int kFlashInterval = 100;

// The last fan slot; once dealt cards have used up slots 0 to 6, each further dealer card flashes
// it instead.
constexpr int kFlashSlot = 6;


}  // namespace

Table::Table(forms::Form& window, sound::MediaSystem& media, Random& random, TableExits& exits)
    : Image1(window, "Image1", kSuits),
      Image2(window, "Image2", kSuits),
      Image3(window, "Image3", kSuits),
      Image5(window, "Image5", kSuits),
      Image6(window, "Image6", kSuits),
      Image12(window, "Image12", kSuits),
      Image13(window, "Image13", kSuits),
      Image15(window, "Image15", kSuits),
      Image16(window, "Image16", kSuits),
      Image7(window, "Image7", kBackSlots),
      Image10(window, "Image10", kBackSlots),
      Image8(window, "Image8", kBackSlots),
      Image14(window, "Image14", kBackSlots),
      Label1(window, "Label1", 2),
      Label2(window, "Label2", 3),
      Command1(window, "Command1"),
      Command2(window, "Command2"),
      Command3(window, "Command3"),
      Command4(window, "Command4"),
      Command5(window, "Command5"),
      Command6(window, "Command6"),
      StatusBar1(window, "StatusBar1"),
      Timer1(window, "Timer1", kDealerInterval),
      Timer2(window, "Timer2", kOpenCardInterval),
      Timer3(window, "Timer3", kFanInterval),
      Timer4(window, "Timer4", kFlashInterval),
      MMControl1(window, "MMControl1", media),
      MMControl2(window, "MMControl2", media),
      MMControl4(window, "MMControl4", media),
      MMControl5(window, "MMControl5", media),
      MMControl6(window, "MMControl6", media),
      MMControl7(window, "MMControl7", media),
      MMControl8(window, "MMControl8", media),
      MMControl9(window, "MMControl9", media),
      MMControl10(window, "MMControl10", media),
      MMControl11(window, "MMControl11", media),
      MMControl12(window, "MMControl12", media),
      window_(window),
      random_(random),
      exits_(exits) {
  Timer1.Tick = [this] { Timer1_Timer(); };
  Timer2.Tick = [this] { Timer2_Timer(); };
  Timer3.Tick = [this] { Timer3_Timer(); };
  Timer4.Tick = [this] { Timer4_Timer(); };
  Command1.Click = [this] { Command1_Click(); };
  Command2.Click = [this] { Command2_Click(); };
  Command3.Click = [this] { Command3_Click(); };
  Command4.Click = [this] { Command4_Click(); };
  Command5.Click = [this] { Command5_Click(); };
  Command6.Click = [this] { Command6_Click(); };
}

// Ranks follow card.h's order, so Image6 holds the sixes and Image16 the tens; at() throws on a
// rank outside 0 to 8.
forms::Picture& Table::face(int rank, int suit) {
  const std::array<forms::ControlArray<forms::Picture>*, kRanks> faces{
      &Image1, &Image2, &Image3, &Image5, &Image6, &Image12, &Image13, &Image15, &Image16};
  return (*faces.at(rank))[suit];
}

forms::ControlArray<forms::Picture>& Table::design(int d) {
  const std::array<forms::ControlArray<forms::Picture>*, kBackDesigns> designs{
      &Image7, &Image10, &Image8, &Image14};
  return *designs.at(d);
}

forms::Picture& Table::back(int d, int slot) { return design(d)[slot]; }

// Only these numbers resolve, so every cue number in sound::kCues, which Form_Load opens, needs a
// case here.
sound::MediaDevice& Table::cue(int number) {
  switch (number) {
    case 1: return MMControl1;
    case 4: return MMControl4;
    case 5: return MMControl5;
    case 6: return MMControl6;
    case 7: return MMControl7;
    case 8: return MMControl8;
    case 9: return MMControl9;
    case 10: return MMControl10;
    case 11: return MMControl11;
    case 12: return MMControl12;
  }
  forms::missing("cue device", "MMControl" + std::to_string(number));
}

forms::ControlArray<forms::Picture>& Table::backs() { return design(s.BackDesign); }

bool Table::draw(const std::function<bool()>& abandon) {
  return drawCard(s, random_, window_.app().clock(), abandon);
}

void Table::sound(sound::MediaDevice& cue) {
  cue.Command("Prev");
  cue.Command("Play");
}

void Table::setRoundLine() {
  StatusBar1.SimpleText = " You has play " + s.RoundNumber.text() + " once ";
}

// Int16 saturates, so no balance wraps. With bank 100, player 100 and stake 10, a bank win leaves
// 110 and 90.
void Table::settle(Winner winner) {
  if (winner == Winner::Bank) {
    s.BankMoney += s.Stake;
    s.PlayerMoney -= s.Stake;
  } else {
    s.BankMoney -= s.Stake;
    s.PlayerMoney += s.Stake;
  }
  Label2[0].Caption = s.BankMoney.text();
  Label2[1].Caption = s.PlayerMoney.text();
}

// The memory entries are set to -1, which no suit or rank matches. AnimStep is still zero from
// TableState, so Timer3 starts at slot 0.
void Table::Form_Load() {
  random_.seed(window_.app().clock().secondsSinceMidnight());
  s.NextCardLeft = kBeforeFirstCard;
  s.PlayerMoney = kStartingMoney;
  s.BankMoney = kStartingMoney;
  s.Stake = kStartingStake;
  s.StakeStep = kStakeStep;
  s.RoundNumber = 1;
  for (const auto& c : sound::kCues) {
    sound::MediaDevice& device = cue(c.number);
    device.FileName = c.file;
    device.Command("Open");
  }
  Label1[0].ForeColor = forms::Color::rgb(128, 255, 128);
  Label1[1].ForeColor = forms::Color::rgb(128, 255, 128);
  for (int i = 0; i < TableState::kMemory; ++i) {
    s.UsedSuit[i] = -1;
    s.UsedRank[i] = -1;
  }
  Timer3.Enabled = true;
}

// The first press runs the loop twice. Card 1 lands face up at 360 and counts. Card 2, the open
// card, lands at 1440 hidden and uncounted. Give and Be enough then stay hidden until Timer2, so
// no draw replaces DrawnSuit and DrawnRank before Timer2 shows that face.
void Table::Command1_Click() {
  for (;;) {
    ++s.CardsDrawn;
    s.NextCardLeft += kCardStep;
    // The open card's slot goes when Timer2 shows the card.
    if (s.CardsDrawn != 2 && s.CardsDrawn < kBackSlots) backs()[s.CardsDrawn - 1].Visible = false;
    // Once more than nine cards are out, Give is hidden and the press ends without a card.
    const bool drawn = draw([this] {
      if (s.CardsDrawn <= 9) return false;
      Command1.Visible = false;
      return true;
    });
    if (!drawn) return;

    forms::Picture& card = face(s.DrawnRank, s.DrawnSuit);
    card.Left = s.NextCardLeft;
    if (s.CardsDrawn != 2) {
      card.Visible = true;
      s.PlayerPoints += kPoints[s.DrawnRank];
    }
    Label1[1].Caption = s.PlayerPoints.text();
    if (s.PlayerPoints == 21) sound(MMControl1);

    // Checked before the bust rule. The open card never counts, so 22 on the third card means two
    // aces (11 + 11), which win at double stake.
    if (s.PlayerPoints == 22 && s.CardsDrawn == 3) {
      endPlayersRound(MMControl12, true, Winner::Player);
      return;
    }
    if (s.PlayerPoints > 21) {
      endPlayersRound(MMControl6, false, Winner::Bank);
      return;
    }
    if (s.CardsDrawn > 6) {
      endPlayersRound(MMControl10, false, Winner::Player);
      return;
    }
    if (s.CardsDrawn != 1 && s.PlayerPoints != 21) sound(MMControl1);
    if (s.CardsDrawn != 1) break;  // the first card's press deals the open card too
  }
  if (s.CardsDrawn == 2) {
    Command1.Visible = false;
    Command2.Visible = false;
    Timer2.Enabled = true;
  }
  Command4.Visible = false;
  Command5.Visible = false;
}

// Doubling before settle makes two aces move twice the stake, 20 for a stake of 10.
void Table::endPlayersRound(sound::MediaDevice& cue, bool twoAces, Winner winner) {
  Command1.Visible = false;
  Command2.Visible = false;
  Command3.Visible = true;
  setRoundLine();
  sound(cue);
  if (twoAces) {
    s.Stake *= 2;
    Label2[2].Caption = s.Stake.text();
  }
  settle(winner);
}

// Moving NextCardLeft back one step (1440 to 360) makes the player's next card land at 1440, where
// the open card was dealt.
void Table::Timer2_Timer() {
  sound(MMControl1);
  if (s.CardsDrawn == 2) backs()[1].Visible = false;
  forms::Picture& open = face(s.DrawnRank, s.DrawnSuit);
  open.Left = kOpenCardLeft;
  open.Top = kOpenCardTop;
  open.Visible = true;
  s.NextCardLeft -= kCardStep;
  Timer2.Enabled = false;
  Command1.Visible = true;
  Command2.Visible = true;
}

void Table::Command2_Click() {
  Command1.Visible = false;
  Command2.Visible = false;
  s.DealerDraws = 0;
  s.NextCardLeft = kBeforeFirstCard;
  Label1[1].Caption = s.PlayerPoints.text();
  Timer1.Enabled = true;
}

// Reads the totals once and takes the first case that holds. Two aces on two draws come before the
// bust case, which would catch 22. He stands only above 17, so on 17 he draws again.
void Table::Timer1_Timer() {
  const int d = s.DealerPoints;
  const int n = s.DealerDraws;
  if (d == 22 && n == 2) {
    Command3.Visible = true;
    setRoundLine();
    sound(MMControl12);
    s.Stake *= 2;
    Label2[2].Caption = s.Stake.text();
    settle(Winner::Bank);
    Timer1.Enabled = false;
  } else if (d > 21) {
    Command3.Visible = true;
    Label1[0].Caption = s.DealerPoints.text();
    sound(MMControl5);
    setRoundLine();
    Timer1.Enabled = false;
    settle(Winner::Player);
  } else if (n == 6) {
    Command3.Visible = true;
    Label1[0].Caption = s.DealerPoints.text();
    sound(MMControl10);
    setRoundLine();
    settle(Winner::Bank);
    Timer1.Enabled = false;
  } else if (d > 17) {
    Command3.Visible = true;
    Label1[0].Caption = s.DealerPoints.text();
    setRoundLine();
    // Each check reads the totals anew; exactly one holds.
    if (s.DealerPoints == 21 && s.PlayerPoints != 21) {
      settle(Winner::Bank);
      sound(MMControl4);
      MMControl2.Command("Close");
      exits_.dealersTwentyOne();
    }
    if (s.DealerPoints > s.PlayerPoints && s.DealerPoints != 21) {
      settle(Winner::Bank);
      sound(MMControl11);
    }
    if (s.DealerPoints < s.PlayerPoints) {
      settle(Winner::Player);
      sound(MMControl8);
    }
    if (s.DealerPoints == s.PlayerPoints) sound(MMControl9);
    Timer1.Enabled = false;
  } else {
    // CardsDrawn runs on from the player's cards, so after three of those the dealer's first card
    // hides slot 3. From the eighth card on, slot 6 flashes until Timer4 hides it.
    ++s.DealerDraws;
    ++s.CardsDrawn;
    if (s.CardsDrawn < kBackSlots) {
      backs()[s.CardsDrawn - 1].Visible = false;
    } else {
      // Beyond the fan: slot 6 flashes for a moment at each card.
      backs()[kFlashSlot].Visible = true;
      Timer4.Enabled = true;
    }
    s.NextCardLeft += kCardStep;
    draw();
    forms::Picture& card = face(s.DrawnRank, s.DrawnSuit);
    card.Left = s.NextCardLeft;
    card.Top = kDealersRow;
    card.Visible = true;
    s.DealerPoints += kPoints[s.DrawnRank];
    Label1[0].Caption = s.DealerPoints.text();
    sound(MMControl1);
  }
}

void Table::Timer4_Timer() {
  backs()[kFlashSlot].Visible = false;
  Timer4.Enabled = false;
}

void Table::Command3_Click() {
  // Below kRuin nothing is reset; the farewell exit takes over.
  if (s.PlayerMoney < kRuin) {
    exits_.farewell();
    return;
  }
  Command6.Visible = s.PlayerMoney >= kPrize;
  if (s.PlayerMoney < kPrize) exits_.withdrawPrize();
  sound(MMControl7);
  Timer3.Enabled = true;
  Command4.Visible = true;
  Command5.Visible = true;
  Command3.Visible = false;
  Command2.Visible = false;
  Command1.Visible = true;
  Label1[0].Caption = "";
  Label1[1].Caption = "";
  s.CardsDrawn = 0;
  s.PlayerPoints = 0;
  s.DealerPoints = 0;
  s.NextCardLeft = kBeforeFirstCard;
  ++s.RoundNumber;
  s.AnimStep = 0;
  for (s.AnimStep = 0; s.AnimStep < kSuits; ++s.AnimStep) {
    for (int rank = 0; rank < kRanks; ++rank) face(rank, s.AnimStep).Visible = false;
    for (int rank = 0; rank < kRanks; ++rank) face(rank, s.AnimStep).Left = kBeforeFirstCard;
    for (int rank = 0; rank < kRanks; ++rank) face(rank, s.AnimStep).Top = kPlayersRow;
  }
  for (s.AnimStep = 0; s.AnimStep < kDeckSlot; ++s.AnimStep) backs()[s.AnimStep].Visible = false;
  for (int d = 0; d < kBackDesigns; ++d) design(d)[kDeckSlot].Visible = false;
  // Reset after its use as a loop index, since Timer3, enabled above, starts the fan from
  // s.AnimStep.
  s.AnimStep = 0;
  random_.seed(window_.app().clock().secondsSinceMidnight());
}

// With the starting values the stake stops at 10: 20 drops to 10, but 10 stays.
void Table::Command4_Click() {
  if (s.Stake > s.StakeStep) {
    s.Stake -= s.StakeStep;
    Label2[2].Caption = s.Stake.text();
  }
}

// Both limits are checked before the raise, so with money 95 a stake of 90 still rises to 100.
void Table::Command5_Click() {
  if (s.Stake < s.PlayerMoney && s.Stake < kHighestStake) {
    s.Stake += s.StakeStep;
    Label2[2].Caption = s.Stake.text();
  }
}

void Table::Command6_Click() {
  MMControl2.Command("Close");
  exits_.claimPrize(s.PlayerMoney);
}

// Shows slots 0 to 7, the deck picture last, then stops with AnimStep back at 0.
void Table::Timer3_Timer() {
  backs()[s.AnimStep].Visible = true;
  ++s.AnimStep;
  if (s.AnimStep == kBackSlots) {
    s.AnimStep = 0;
    Timer3.Enabled = false;
  }
}

}  // namespace game
