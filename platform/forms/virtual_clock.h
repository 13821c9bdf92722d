#pragma once

#include "platform/forms/clock.h"

namespace forms {

// Time that moves only when a test moves it.
class VirtualClock final : public Clock {
 public:
  explicit VirtualClock(float secondsSinceMidnightAtStart = 12 * 3600.0f)
      : startOfDay_(secondsSinceMidnightAtStart) {}

  std::int64_t nowMs() const override { return now_; }
  float secondsSinceMidnight() const override {
    return startOfDay_ + static_cast<float>(now_) / 1000.0f;
  }
  void set(std::int64_t ms) { now_ = ms; }

 private:
  float startOfDay_;
  std::int64_t now_ = 0;
};

}  // namespace forms
