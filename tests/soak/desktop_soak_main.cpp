// The long soak through the real windows: desktop_soak_run [--seed N] [--events K], under a
// display (Xvfb) or with QT_QPA_PLATFORM=offscreen. Prints the events per second, or what broke
// with the seed and the event's number to replay it.

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <string>

#include "tests/soak/desktop_soak.h"

int main(int argc, char* argv[]) {
  QApplication qt(argc, argv);
  const auto asked = soak::readArguments(argc, argv, 100'000);
  if (!asked) return 2;
  const auto [seed, events] = *asked;

  soak::DesktopSoak soak(seed);
  const auto started = std::chrono::steady_clock::now();
  const auto broken = soak.run(events);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  if (broken) {
    std::fprintf(stderr, "%s", broken->c_str());
    return 1;
  }
  std::printf(
      "seed %llu: %lld events in %.1f s, %.0f events per second; %lld keys, %lld "
      "programs, %lld rounds\n",
      static_cast<unsigned long long>(seed), events, seconds, events / seconds,
      static_cast<long long>(soak.keys()), static_cast<long long>(soak.programs()),
      static_cast<long long>(soak.rounds()));
  return 0;
}
