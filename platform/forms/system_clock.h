/*
 * A clock implementation backed by the system's steady and wall clocks.
 */
#pragma once

#include "platform/forms/clock.h"

namespace forms {

class SystemClock final : public Clock {
 public:
  std::int64_t nowMs() const override;
  float secondsSinceMidnight() const override;
};

}  // namespace forms
