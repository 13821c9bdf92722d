#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/forms/component.h"
#include "platform/forms/property.h"

namespace forms {

// A timer of fixed interval. Enabling a stopped timer starts its interval from now; its ticks
// are ordinary events on the runtime's queue.
class Timer : public Component {
 public:
  Timer(Form& form, std::string name, int intervalMs);
  ~Timer() override;

  Property<int> Interval;
  Property<bool> Enabled{*this, false};
  std::function<void()> Tick;

  void changed() override;

 private:
  friend class Application;
  void reschedule();

  std::optional<std::int64_t> due_;
  bool scheduledEnabled_ = false;
  int scheduledInterval_ = 0;
};

}  // namespace forms
