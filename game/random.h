#pragma once

namespace game {

// The game's pseudo-random generator: uniform in [0, 1), seeded from the clock.
class Random {
 public:
  virtual ~Random() = default;
  virtual void seed(float clockValue) = 0;
  virtual double next() = 0;
};

}  // namespace game
