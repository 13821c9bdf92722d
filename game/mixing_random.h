#pragma once

#include <cstdint>

#include "game/random.h"

namespace game {

// Seeding mixes the clock value into the state instead of replacing it, so seeding again with
// a clock that has not moved still gives fresh numbers: a rejected card is not drawn again and
// again until the clock ticks on.
class MixingRandom final : public Random {
 public:
  explicit MixingRandom(std::uint64_t state = 0x9E3779B97F4A7C15ull) : state_(state) {}

  void seed(float clockValue) override;
  double next() override;

 private:
  std::uint64_t state_;
};

}  // namespace game
