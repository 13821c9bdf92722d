#include "game/mixing_random.h"

#include <bit>

namespace game {

namespace {

// splitmix64's finaliser: every input bit reaches every output bit.
std::uint64_t mix(std::uint64_t z) {
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace

void MixingRandom::seed(float clockValue) {
  state_ = mix(state_ ^ std::bit_cast<std::uint32_t>(clockValue));
}

double MixingRandom::next() {
  state_ += 0x9E3779B97F4A7C15ull;
  return static_cast<double>(mix(state_) >> 11) * 0x1.0p-53;
}

}  // namespace game
