#pragma once

namespace forms {

class Form;

// The desktop binding's view of the runtime.
class Observer {
 public:
  virtual ~Observer() = default;
  virtual void formShown(Form& form) = 0;
  virtual void formHidden(Form& form) = 0;
  // The form is gone from the program; it is destroyed after the current event, so the
  // binding drops every reference now.
  virtual void formUnloaded(Form& form) = 0;
  // After each event: sync what changed, re-arm the timer wake-up.
  virtual void eventDone() = 0;
  virtual void ended() = 0;
  // Called from any thread when an event was posted.
  virtual void wake() = 0;
};

}  // namespace forms
