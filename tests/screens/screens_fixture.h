#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/table_fixture.h"

// The table window and the windows around it, on the silent engine in virtual time.
class ScreensFixture : public TableFixture {
 protected:
  // Runs as one event, as a handler of the table would.
  void inEvent(const std::function<void()>& f) {
    h.app.dispatch(f);
    h.app.processPosted();
  }
  bool loaded(const std::string& form) const { return h.app.find(form) != nullptr; }
  bool shown(const std::string& form) const {
    const forms::Form* f = h.app.find(form);
    return f && f->visible();
  }
  bool active(const std::string& form) const {
    return h.app.activeForm() && h.app.activeForm()->name() == form;
  }
  bool playing(const std::string& file) const { return engine.playing(engine.voiceOf(file)); }
  // The melody reaches the end of its file.
  void finish(const std::string& file) {
    engine.finish(engine.voiceOf(file));
    h.app.processPosted();
  }
  // Moves the virtual clock to this time, in ms from the test's start.
  void advanceTo(std::int64_t ms) { h.advance(ms - h.clock.nowMs()); }
  // Records in one list, in order, what these devices are sent ("Form1.MMControl2"); h.sent()
  // records nothing from here on.
  void record(std::vector<std::string> devices) {
    h.app.setTrace([this, devices](const std::string& who, const std::string& what) {
      if (std::find(devices.begin(), devices.end(), who) != devices.end()) {
        log.push_back(who + " " + what);
      }
    });
  }

  std::vector<std::string> log;
};
