/*
 * Reads the soak's command line, rolls its reproducible dice and keeps its journal. note folds
 * each event's words into a running fingerprint and keeps only the latest events; failure turns
 * them into a report with the seed, the event and the command that replays the run.
 */
#include "tests/soak/journal.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace soak {

namespace {

// Once this many events are kept, the oldest falls off the front.
constexpr std::size_t kRecentEvents = 16;

}  // namespace

// A flag takes the next argument as its value; a flag at the end, or any other argument, prints
// usage and yields nothing.
std::optional<Arguments> readArguments(int argc, char* argv[], long long events) {
  Arguments asked{.events = events};
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if ((arg == "--seed" || arg == "--events") && i + 1 < argc) {
      const char* value = argv[++i];
      if (arg == "--seed") {
        asked.seed = std::strtoull(value, nullptr, 10);
      } else {
        asked.events = std::strtoll(value, nullptr, 10);
      }
    } else {
      std::fprintf(stderr, "usage: %s [--seed N] [--events K]\n", argv[0]);
      return std::nullopt;
    }
  }
  return asked;
}

std::uint64_t splitmix(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

Journal::Journal(std::uint64_t seed, std::string replay)
    : seed_(seed), dice_(seed), replay_(std::move(replay)) {}

// The top 53 bits of a roll, times 2^-53, make a fraction in [0, 1); with 0.25, within(10, 20)
// gives 12.5.
double Journal::within(double from, double to) {
  return from + (to - from) * static_cast<double>(roll() >> 11) * 0x1.0p-53;
}

void Journal::note(std::int64_t event, std::string what) {
  // Each byte is xored in and the result multiplied, so the digest depends on the order of events
  // as well as their words.
  for (const char c : what)
    fingerprint_ = (fingerprint_ ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
  recent_.push_back(std::to_string(event) + " " + std::move(what));
  if (recent_.size() > kRecentEvents) recent_.pop_front();
}

std::string Journal::failure(std::int64_t event, const std::string& what) const {
  const std::string seed = std::to_string(seed_), number = std::to_string(event);
  std::string text = "soak seed " + seed + ", event " + number + ": " + what +
                     "\nreplay: " + replay_ + " --seed " + seed + " --events " + number +
                     "\nthe last events:\n";
  for (const std::string& e : recent_) text += "  " + e + "\n";
  return text;
}

}  // namespace soak
