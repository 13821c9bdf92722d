#pragma once

#include <deque>
#include <initializer_list>

#include "game/card.h"
#include "game/mixing_random.h"
#include "game/random.h"

// A generator that deals the cards a test names, in order, and then carries on at random.
class RiggedRandom : public game::Random {
 public:
  void deal(std::initializer_list<game::Card> cards) {
    for (const game::Card& c : cards) {
      values_.push_back((c.suit + 0.5) / game::kSuits);
      values_.push_back((c.rank + 0.5) / game::kRanks);
    }
  }
  bool dealtAll() const { return values_.empty(); }

  void seed(float clockValue) override { rest_.seed(clockValue); }
  double next() override {
    if (values_.empty()) return rest_.next();
    const double v = values_.front();
    values_.pop_front();
    return v;
  }

 private:
  std::deque<double> values_;
  game::MixingRandom rest_{7};
};

// Cards by name: ranks 0 ace, 1 jack, 2 queen, 3 king, 4 six ... 8 ten; suits 0 diamonds,
// 1 hearts, 2 spades, 3 clubs.
namespace cards {
enum Suit { D = 0, H = 1, S = 2, C = 3 };
inline constexpr game::Card ace(int s) { return {s, 0}; }
inline constexpr game::Card jack(int s) { return {s, 1}; }
inline constexpr game::Card queen(int s) { return {s, 2}; }
inline constexpr game::Card king(int s) { return {s, 3}; }
inline constexpr game::Card pip(int value, int s) { return {s, value - 2}; }  // 6..10
}  // namespace cards
