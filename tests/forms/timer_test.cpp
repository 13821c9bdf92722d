/*
 * Checks the forms timer against a harness whose clock moves only through h.advance, so every tick
 * time is exact. Each test uses Timer1 of a recording form "A", which starts disabled and, as the
 * expected times show, ticks every 500 ms counted from the moment it is enabled; Timer2 ticks
 * every 200 ms. The fixture's Tick handler records the virtual time of each tick, and tests
 * replace it to stop the timer or to unload the window from inside a tick.
 */
#include <gtest/gtest.h>

#include "platform/forms/testing/harness.h"
#include "tests/forms/recording_form.h"

namespace {

class Timers : public ::testing::Test {
 protected:
  Timers() {
    registerRecordingForms(h, log, {"A"});
    h.app.show("A");
    timer().Tick = [this] { ticks.push_back(h.clock.nowMs()); };
  }
  forms::Timer& timer() { return static_cast<RecordingForm&>(h.form("A")).Timer1; }

  forms::testing::Harness h;
  std::vector<std::string> log;
  std::vector<std::int64_t> ticks;
};

TEST_F(Timers, TickExactlyAtEachInterval) {
  timer().Enabled = true;
  h.advance(499);
  EXPECT_TRUE(ticks.empty());
  h.advance(1);
  EXPECT_EQ(ticks, (std::vector<std::int64_t>{500}));
  h.advance(1000);
  EXPECT_EQ(ticks, (std::vector<std::int64_t>{500, 1000, 1500}));
}

TEST_F(Timers, NeverTickWhileDisabledAndRestartTheIntervalWhenEnabled) {
  h.advance(5000);
  EXPECT_TRUE(ticks.empty());
  timer().Enabled = true;
  h.advance(700);
  timer().Enabled = false;
  h.advance(5000);
  EXPECT_EQ(ticks, (std::vector<std::int64_t>{5500}));
  timer().Enabled = true;  // at 10700
  // Ticking at 11200 rather than 11000 shows that the interval counts again from re-enabling, not
  // from the first phase.
  h.advance(500);
  EXPECT_EQ(ticks, (std::vector<std::int64_t>{5500, 11200}));
}

TEST_F(Timers, RewritingEnabledDoesNotRestartTheInterval) {
  timer().Enabled = true;
  h.advance(300);
  // Writing true over true keeps the phase, so the tick comes at 500, not at 800.
  timer().Enabled = true;
  h.advance(200);
  EXPECT_EQ(ticks, (std::vector<std::int64_t>{500}));
}

TEST_F(Timers, ATimerThatStopsItselfTicksOnce) {
  timer().Tick = [this] {
    ticks.push_back(h.clock.nowMs());
    timer().Enabled = false;
  };
  timer().Enabled = true;
  h.advance(3000);
  EXPECT_EQ(ticks, (std::vector<std::int64_t>{500}));
}

TEST_F(Timers, TicksOfSeveralTimersComeInTimeOrder) {
  auto& fast = static_cast<RecordingForm&>(h.form("A")).Timer2;
  std::vector<std::string> order;
  timer().Tick = [&] { order.push_back("slow " + std::to_string(h.clock.nowMs())); };
  fast.Tick = [&] { order.push_back("fast " + std::to_string(h.clock.nowMs())); };
  timer().Enabled = true;
  fast.Enabled = true;
  h.advance(600);
  EXPECT_EQ(order, (std::vector<std::string>{"fast 200", "fast 400", "slow 500", "fast 600"}));
}

TEST_F(Timers, ATickThatUnloadsItsWindowEndsItsTimer) {
  timer().Tick = [this] {
    ticks.push_back(h.clock.nowMs());
    h.app.unload("A");
  };
  timer().Enabled = true;
  h.advance(3000);
  EXPECT_EQ(ticks.size(), 1u);
  EXPECT_FALSE(h.app.nextDue().has_value());
}

}  // namespace
