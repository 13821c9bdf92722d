// The long soak: soak_run [--seed N] [--events K]. Plays K random events from seed N, prints
// the events per second, or what broke with the seed and the event's number to replay it.

#include <chrono>
#include <cstdio>
#include <string>

#include "tests/soak/soak.h"

int main(int argc, char* argv[]) {
  const auto asked = soak::readArguments(argc, argv, 1'000'000);
  if (!asked) return 2;
  const auto [seed, events] = *asked;

  soak::Soak soak(seed);
  const auto started = std::chrono::steady_clock::now();
  const auto broken = soak.run(events);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  if (broken) {
    std::fprintf(stderr, "%s", broken->c_str());
    return 1;
  }
  const soak::Stats& s = soak.stats();
  std::printf("seed %llu: %lld events in %.2f s, %.0f events per second\n",
              static_cast<unsigned long long>(seed), static_cast<long long>(s.events), seconds,
              s.events / seconds);
  std::printf(
      "%lld programs, %lld rounds, most money %d; ends: %lld farewell clicks, %lld "
      "farewell melodies, %lld homewards\nwindows shown:",
      static_cast<long long>(s.programs), static_cast<long long>(s.rounds), s.mostMoney,
      static_cast<long long>(s.farewellClicks), static_cast<long long>(s.farewellMelodies),
      static_cast<long long>(s.homewards));
  for (std::size_t n = 1; n < s.shown.size(); ++n) {
    std::printf(" Form%zu %lld", n, static_cast<long long>(s.shown[n]));
  }
  std::printf("\n");
  return 0;
}
