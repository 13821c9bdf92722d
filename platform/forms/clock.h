#pragma once

#include <cstdint>

namespace forms {

// Time as the runtime sees it: a monotonic millisecond count for timers, and the time of day
// the game seeds its generator from.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::int64_t nowMs() const = 0;
  virtual float secondsSinceMidnight() const = 0;
};

}  // namespace forms
