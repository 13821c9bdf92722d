#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

namespace soak {

// What a long soak's command line asks for: [--seed N] [--events K]; nothing, after a usage
// message, when it asks for something else.
struct Arguments {
  std::uint64_t seed = 1;
  long long events;
};
std::optional<Arguments> readArguments(int argc, char* argv[], long long events);

// splitmix64's step: the soak's dice, the same on every standard library.
std::uint64_t splitmix(std::uint64_t& state);

// A soak's dice and its memory of the last events: the same seed rolls the same numbers, and a
// failure names the seed, the event and what led to it, with the command that replays it.
class Journal {
 public:
  Journal(std::uint64_t seed, std::string replay);

  std::uint64_t seed() const { return seed_; }
  std::uint64_t roll() { return splitmix(dice_); }
  int below(int n) { return static_cast<int>(roll() % static_cast<std::uint64_t>(n)); }
  // A number in [from, to).
  double within(double from, double to);

  void note(std::int64_t event, std::string what);
  std::string failure(std::int64_t event, const std::string& what) const;
  // Digest of every event noted: equal for equal plays.
  std::uint64_t fingerprint() const { return fingerprint_; }

 private:
  std::uint64_t seed_;
  std::uint64_t dice_;
  std::string replay_;
  std::deque<std::string> recent_;
  std::uint64_t fingerprint_ = 0xcbf29ce484222325ull;
};

}  // namespace soak
