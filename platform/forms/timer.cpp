#include "platform/forms/timer.h"

#include "platform/forms/application.h"

namespace forms {

Timer::Timer(Form& form, std::string name, int intervalMs)
    : Component(form, std::move(name)), Interval(*this, intervalMs) {
  app().addTimer(this);
}

Timer::~Timer() { app().removeTimer(this); }

void Timer::changed() {
  // Only a change of Enabled or Interval restarts the count; rewriting a value does nothing.
  if (Enabled() != scheduledEnabled_ || Interval() != scheduledInterval_) reschedule();
}

void Timer::reschedule() {
  scheduledEnabled_ = Enabled();
  scheduledInterval_ = Interval();
  if (scheduledEnabled_ && scheduledInterval_ > 0) {
    due_ = app().clock().nowMs() + scheduledInterval_;
  } else {
    due_.reset();
  }
}

}  // namespace forms
