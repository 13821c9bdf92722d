// The long soak through the real windows: desktop_soak_run [--seed N] [--events K], under a
// display (Xvfb) or with QT_QPA_PLATFORM=offscreen. Prints the events per second, or what broke
// with the seed and the event's number to replay it.

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/soak/desktop_soak.h"

int main(int argc, char* argv[]) {
  QApplication qt(argc, argv);
  std::uint64_t seed = 1;
  long long events = 100'000;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if ((arg == "--seed" || arg == "--events") && i + 1 < argc) {
      const char* value = argv[++i];
      if (arg == "--seed") {
        seed = std::strtoull(value, nullptr, 10);
      } else {
        events = std::strtoll(value, nullptr, 10);
      }
    } else {
      std::fprintf(stderr, "usage: %s [--seed N] [--events K]\n", argv[0]);
      return 2;
    }
  }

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
