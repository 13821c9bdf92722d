#include "game/deck.h"

#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <utility>

#include "game/card.h"
#include "game/mixing_random.h"
#include "platform/forms/virtual_clock.h"

namespace {

using game::TableState;

TableState freshMemory() {
  TableState s;
  for (int i = 0; i < TableState::kMemory; ++i) {
    s.UsedSuit[i] = -1;
    s.UsedRank[i] = -1;
  }
  return s;
}

// Plays out the draws of a long game's rounds: up to twelve cards a round, each at the next
// ordinal, the memory never cleared.
std::vector<std::pair<int, int>> drawRounds(game::Random& random, const forms::Clock& clock,
                                            int rounds, TableState& s) {
  std::vector<std::pair<int, int>> drawn;
  for (int round = 0; round < rounds; ++round) {
    for (int n = 1; n <= 12; ++n) {
      s.CardsDrawn = n;
      // The card must not be in the memory before it is recorded.
      game::drawCard(s, random, clock);
      drawn.emplace_back(s.DrawnSuit, s.DrawnRank);
    }
  }
  return drawn;
}

TEST(Draw, NeverDrawsACardTheMemoryHoldsAndRecordsItAtItsOrdinal) {
  forms::VirtualClock clock;  // standing still: every attempt seeds with the same value
  game::MixingRandom random;
  TableState s = freshMemory();
  for (int round = 0; round < 200; ++round) {
    for (int n = 1; n <= 12; ++n) {
      const TableState before = s;
      s.CardsDrawn = n;
      ASSERT_TRUE(game::drawCard(s, random, clock));
      for (int i = 0; i < TableState::kMemory; ++i) {
        ASSERT_FALSE(before.UsedSuit[i] == s.DrawnSuit && before.UsedRank[i] == s.DrawnRank);
      }
      ASSERT_EQ(s.UsedSuit[n - 1], s.DrawnSuit);
      ASSERT_EQ(s.UsedRank[n - 1], s.DrawnRank);
      ASSERT_GE(s.DrawnSuit, 0);
      ASSERT_LT(s.DrawnSuit, game::kSuits);
      ASSERT_GE(s.DrawnRank, 0);
      ASSERT_LT(s.DrawnRank, game::kRanks);
    }
  }
  for (int i = 12; i < TableState::kMemory; ++i) {
    EXPECT_EQ(s.UsedSuit[i], -1);
    EXPECT_EQ(s.UsedRank[i], -1);
  }
}

TEST(Draw, ReplaysTheSameDealWithTheSameGeneratorAndClock) {
  auto deal = [] {
    forms::VirtualClock clock(3600.5f);
    game::MixingRandom random(42);
    TableState s = freshMemory();
    return drawRounds(random, clock, 3, s);
  };
  const auto first = deal();
  EXPECT_EQ(first, deal());
  // A golden start for this seed and clock, so a change to the generator shows.
  const std::vector<std::pair<int, int>> golden(first.begin(), first.begin() + 4);
  EXPECT_EQ(golden, (std::vector<std::pair<int, int>>{{1, 1}, {2, 1}, {2, 0}, {3, 7}}));
}

TEST(Draw, EveryCardComesUpOverManyDraws) {
  forms::VirtualClock clock;
  game::MixingRandom random;
  TableState s = freshMemory();
  std::set<std::pair<int, int>> seen;
  for (const auto& card : drawRounds(random, clock, 100, s)) seen.insert(card);
  EXPECT_EQ(seen.size(), 36u);
}

// A generator that gives the values it was told, to reach the retry and the guard.
class ScriptedRandom : public game::Random {
 public:
  explicit ScriptedRandom(std::deque<double> values) : values_(std::move(values)) {}
  void seed(float) override { ++seeds; }
  double next() override {
    const double v = values_.front();
    values_.pop_front();
    return v;
  }
  int seeds = 0;

 private:
  std::deque<double> values_;
};

TEST(Draw, SeedsBeforeEveryAttemptAndRetriesACardInTheMemory) {
  forms::VirtualClock clock;
  TableState s = freshMemory();
  s.UsedSuit[0] = 1;  // the jack of hearts is out
  s.UsedRank[0] = 1;
  s.CardsDrawn = 2;
  ScriptedRandom random({0.25, 1.0 / 9, 0.99, 0.0});
  ASSERT_TRUE(game::drawCard(s, random, clock));
  EXPECT_EQ(random.seeds, 2);
  EXPECT_EQ(s.DrawnSuit, 3);
  EXPECT_EQ(s.DrawnRank, 0);
  EXPECT_EQ(s.UsedSuit[1], 3);
}

TEST(Draw, AnAbandonedDrawRecordsNothing) {
  forms::VirtualClock clock;
  TableState s = freshMemory();
  s.CardsDrawn = 10;
  ScriptedRandom random({0.5, 0.5});
  EXPECT_FALSE(game::drawCard(s, random, clock, [] { return true; }));
  for (int i = 0; i < TableState::kMemory; ++i) EXPECT_EQ(s.UsedSuit[i], -1);
}

}  // namespace
