#include "tests/soak/invariants.h"

#include <algorithm>
#include <array>
#include <set>
#include <utility>
#include <vector>

#include "game/card.h"
#include "game/table.h"
#include "platform/forms/application.h"
#include "platform/forms/form.h"
#include "table/form1.h"

namespace soak {

namespace {

using Broken = std::optional<std::string>;

std::string cardName(int suit, int rank) {
  static constexpr std::array<const char*, game::kRanks> ranks{"A", "J", "Q", "K", "6",
                                                               "7", "8", "9", "10"};
  static constexpr std::array<const char*, game::kSuits> suits{"D", "H", "S", "C"};
  return std::string(ranks.at(rank)) + suits.at(suit);
}

Broken checkWindows(const forms::Application& app) {
  std::set<std::string> names;
  bool anyShown = false;
  for (const forms::Form* form : app.loadedForms()) {
    if (!names.insert(form->name()).second) return "two " + form->name() + " windows are loaded";
    anyShown = anyShown || form->visible();
  }
  // Every way out of a window leads to another: a running program always shows one.
  if (!anyShown) return std::string("the program runs with no window shown");
  return std::nullopt;
}

bool atBound(int money) { return money == game::Int16::kMin || money == game::Int16::kMax; }

Broken checkMoney(const game::TableState& s, Ledger& ledger) {
  const int sum = s.PlayerMoney + s.BankMoney;
  // A purse at a bound kept less than it was paid; what the two carry out of it is the new sum.
  if (atBound(s.PlayerMoney) || atBound(s.BankMoney)) {
    ledger.moneySum = sum;
    return std::nullopt;
  }
  if (sum == ledger.moneySum) return std::nullopt;
  return "the player's " + s.PlayerMoney.text() + " and the bank's " + s.BankMoney.text() +
         " add up to " + std::to_string(sum) + ", not " + std::to_string(ledger.moneySum);
}

// Points show once the holder has a card; a new round clears them.
std::string pointsShown(game::Int16 points) { return points == 0 ? "" : points.text(); }

enum class Phase { Betting, OpeningDeal, PlayersTurn, DealersTurn, RoundOver };

// Where the round stands, read from the state and the timers alone.
Phase phaseOf(const game::Table& t) {
  const game::TableState& s = t.s;
  if (s.CardsDrawn == 0) return Phase::Betting;
  if (t.Timer2.Enabled) return Phase::OpeningDeal;
  if (t.Timer1.Enabled) return Phase::DealersTurn;
  // The dealer draws at least once and only after the player has stood.
  if (s.DealerPoints > 0) return Phase::RoundOver;
  if (s.PlayerPoints > 21 || s.CardsDrawn > 6) return Phase::RoundOver;
  return Phase::PlayersTurn;
}

Broken checkLabels(const game::Table& t, Phase phase) {
  const game::TableState& s = t.s;
  struct Shows {
    const forms::Label& label;
    std::string text;
    const char* what;
  };
  const Shows labels[] = {
      {t.Label2[0], s.BankMoney.text(), "bank's money"},
      {t.Label2[1], s.PlayerMoney.text(), "player's money"},
      {t.Label2[2], s.Stake.text(), "stake"},
      {t.Label1[0], pointsShown(s.DealerPoints), "dealer's points"},
      {t.Label1[1], pointsShown(s.PlayerPoints), "player's points"},
  };
  for (const Shows& l : labels) {
    if (l.label.Caption() != l.text) {
      return "the " + std::string(l.what) + " label shows \"" + l.label.Caption() +
             "\" instead of \"" + l.text + "\"";
    }
  }
  // Every ending writes its round into the status line; Begin leaves the line as it was.
  std::string round = s.RoundNumber.text();  // not " " + text: GCC 12 warns falsely on that
  round.insert(round.begin(), ' ');
  round.push_back(' ');
  if (phase == Phase::RoundOver && t.StatusBar1.SimpleText->find(round) == std::string::npos) {
    return "the status line \"" + t.StatusBar1.SimpleText() + "\" is not about round " +
           s.RoundNumber.text();
  }
  return std::nullopt;
}

const char* phaseName(Phase p) {
  static constexpr std::array<const char*, 5> names{"before the first card", "the opening deal",
                                                    "the player's turn", "the dealer's turn",
                                                    "the round over"};
  return names.at(static_cast<int>(p));
}

// A round goes forward one phase at a time, money moves only as it ends, and the stake only
// before its first card or doubled by two aces as it ends.
Broken checkSteps(const game::Table& t, Phase phase, Ledger& ledger) {
  const game::TableState& s = t.s;
  const Ledger::Table now{static_cast<int>(phase), s.Stake, s.PlayerMoney, s.BankMoney,
                          s.RoundNumber};
  const std::optional<Ledger::Table> was = std::exchange(ledger.before, now);
  if (!was) return std::nullopt;
  const Phase from = static_cast<Phase>(was->phase);
  static constexpr std::array<std::array<bool, 5>, 5> kNext{{
      // to: betting, opening deal, player's turn, dealer's turn, round over
      {true, true, false, false, false},
      {false, true, true, false, false},
      {false, false, true, true, true},
      {false, false, false, true, true},
      {true, false, false, false, true},
  }};
  if (!kNext[was->phase][now.phase]) {
    return std::string("the round went from ") + phaseName(from) + " to " + phaseName(phase);
  }
  const bool settles = from != Phase::RoundOver && phase == Phase::RoundOver;
  if ((now.playerMoney != was->playerMoney || now.bankMoney != was->bankMoney) && !settles) {
    return "the money moved from " + std::to_string(was->playerMoney) + "/" +
           std::to_string(was->bankMoney) + " to " + std::to_string(now.playerMoney) + "/" +
           std::to_string(now.bankMoney) + " in " + phaseName(phase) + ", not as a round ended";
  }
  const bool betting = from == Phase::Betting && phase == Phase::Betting;
  const bool doubled = settles && now.stake == 2 * was->stake;
  if (now.stake != was->stake && !betting && !doubled) {
    return "the stake went from " + std::to_string(was->stake) + " to " +
           std::to_string(now.stake) + " from " + phaseName(from) + " to " + phaseName(phase);
  }
  if (now.round != was->round && !(from == Phase::RoundOver && phase == Phase::Betting)) {
    return "round " + std::to_string(now.round) + " began other than by Begin";
  }
  return std::nullopt;
}

// Which cards of the used-card memory are this round's, and which of them lie face up.
Broken checkCards(game::Table& t) {
  const game::TableState& s = t.s;
  std::array<bool, game::kSuits * game::kRanks> dealt{}, faceUp{};
  const int inMemory = std::min<int>(s.CardsDrawn, game::TableState::kMemory);
  for (int i = 0; i < inMemory; ++i) {
    const int suit = s.UsedSuit[i], rank = s.UsedRank[i];
    if (suit < 0 || suit >= game::kSuits || rank < 0 || rank >= game::kRanks) {
      return "card " + std::to_string(i + 1) + " of the round is no card (suit " +
             std::to_string(suit) + ", rank " + std::to_string(rank) + ")";
    }
    const int card = suit * game::kRanks + rank;
    if (dealt[card]) return cardName(suit, rank) + " is dealt twice in one round";
    dealt[card] = true;
    // The second card is the open card: it turns up when Timer2 has run.
    faceUp[card] = !(i == 1 && t.Timer2.Enabled);
  }
  std::vector<const forms::Picture*> shown;
  for (int suit = 0; suit < game::kSuits; ++suit) {
    for (int rank = 0; rank < game::kRanks; ++rank) {
      const forms::Picture& face = t.face(rank, suit);
      const bool visible = face.Visible;
      if (visible && !faceUp[suit * game::kRanks + rank]) {
        return cardName(suit, rank) + " lies face up but is not a face-up card of this round";
      }
      if (!visible && faceUp[suit * game::kRanks + rank]) {
        return cardName(suit, rank) + " was dealt this round but does not show";
      }
      if (visible) shown.push_back(&face);
    }
  }
  for (std::size_t i = 0; i < shown.size(); ++i) {
    for (std::size_t j = i + 1; j < shown.size(); ++j) {
      if (shown[i]->Left == shown[j]->Left && shown[i]->Top == shown[j]->Top) {
        return shown[i]->path() + " and " + shown[j]->path() + " lie on the same place";
      }
    }
  }
  return std::nullopt;
}

// The round's buttons each phase shows, in the order Give, Be enough, Begin, Below, Upwards.
struct Buttons {
  Phase phase;
  const char* name;
  std::array<bool, 5> shown;
};

constexpr std::array<Buttons, 5> kButtonsByPhase{{
    {.phase = Phase::Betting, .name = "before the first card", .shown = {1, 0, 0, 1, 1}},
    {.phase = Phase::OpeningDeal, .name = "while the open card turns", .shown = {0, 0, 0, 0, 0}},
    {.phase = Phase::PlayersTurn, .name = "on the player's turn", .shown = {1, 1, 0, 0, 0}},
    {.phase = Phase::DealersTurn, .name = "on the dealer's turn", .shown = {0, 0, 0, 0, 0}},
    {.phase = Phase::RoundOver, .name = "when the round is over", .shown = {0, 0, 1, 0, 0}},
}};

Broken checkButtons(const game::Table& t, Phase phase) {
  const Buttons& want = *std::find_if(kButtonsByPhase.begin(), kButtonsByPhase.end(),
                                      [phase](const Buttons& b) { return b.phase == phase; });
  const std::array<const forms::Button*, 5> buttons{&t.Command1, &t.Command2, &t.Command3,
                                                    &t.Command4, &t.Command5};
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const forms::Button& button = *buttons[i];
    if (button.Visible != want.shown[i]) {
      return button.path() + " (" + button.Caption() + ")" +
             (want.shown[i] ? " is hidden " : " shows ") + want.name;
    }
  }
  // Money moves only when a round ends, so before its first card it is what Begin saw.
  if (phase == Phase::Betting && t.Command6.Visible != (t.s.PlayerMoney >= 1000)) {
    return t.Command6.path() + (t.Command6.Visible ? " shows" : " is hidden") +
           " before the first card with " + t.s.PlayerMoney.text() + " money";
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> checkProgram(const forms::Application& app, Ledger& ledger) {
  if (Broken broken = checkWindows(app)) return broken;
  auto* table = app.find<table::Form1>(table::Form1::kName);
  if (!table) {
    ledger.before.reset();
    return std::nullopt;
  }
  game::Table& t = table->table;
  const Phase phase = phaseOf(t);
  if (Broken broken = checkMoney(t.s, ledger)) return broken;
  if (Broken broken = checkSteps(t, phase, ledger)) return broken;
  if (Broken broken = checkLabels(t, phase)) return broken;
  if (Broken broken = checkCards(t)) return broken;
  return checkButtons(t, phase);
}

}  // namespace soak
