/*
 * Reads the real clocks: a steady millisecond count for timers, and local wall time as seconds
 * since midnight.
 */
#include "platform/forms/system_clock.h"

#include <chrono>
#include <ctime>

namespace forms {

std::int64_t SystemClock::nowMs() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

float SystemClock::secondsSinceMidnight() const {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t t = system_clock::to_time_t(now);
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &t);
#else
  localtime_r(&t, &local);
#endif
  // The milliseconds past the whole second come from the same instant; for example, 10:00:05.250
  // gives 36005 + 0.25 = 36005.25.
  const auto fraction = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  return static_cast<float>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec) +
         static_cast<float>(fraction) / 1000.0f;
}

}  // namespace forms
