/*
 * Routes every trace line from the application into per-path and ordered logs, and turns each
 * simulated player action into the matching application call, followed by processing whatever that
 * call posted.
 */
#include "platform/forms/testing/harness.h"

#include "platform/forms/control.h"

namespace forms::testing {

Harness::Harness() {
  app.setTrace([this](const std::string& who, const std::string& what) {
    sent_[who].push_back(what);
    ordered_.emplace_back(who, what);
  });
}

Form& Harness::form(const std::string& name) const {
  return required(app.find(name), "loaded form", name);
}

void Harness::click(const std::string& formName, const std::string& name, int index) {
  app.click(get<Control>(formName, name, index));
  app.processPosted();
}

void Harness::clickMenu(const std::string& formName, const std::string& name) {
  app.clickMenu(get<MenuItem>(formName, name));
  app.processPosted();
}

void Harness::moveOver(const std::string& formName, const std::string& name, int index) {
  app.moveOver(get<Control>(formName, name, index));
  app.processPosted();
}

void Harness::pressKey(const std::string& formName) {
  app.pressKey(form(formName));
  app.processPosted();
}

void Harness::activate(const std::string& formName) {
  app.activatedByPlayer(form(formName));
  app.processPosted();
}

void Harness::advance(std::int64_t ms) {
  const std::int64_t target = clock.nowMs() + ms;
  app.processPosted();
  for (;;) {
    auto due = app.nextDue();
    // The loop stops once nothing is due by the target or the program has ended; each due timer
    // moves the clock to its own due time first, so ticks see the time they fell due.
    if (!due || *due > target || app.ended()) break;
    clock.set(*due);
    app.runDueTimers();
    app.processPosted();
  }
  clock.set(target);
}

}  // namespace forms::testing
