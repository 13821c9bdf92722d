#include "platform/forms/session_mutex.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using State = forms::SessionMutex::State;

#ifdef _WIN32
// Two holders in one process stand for two copies of the game: Windows answers by name alone.
TEST(SessionMutex, OneHolderAtATimeAndTheNameIsFreeAgainWithIt) {
  auto first = std::make_unique<forms::SessionMutex>(L"twentyone-test-лок");
  EXPECT_EQ(first->state(), State::Held);
  EXPECT_EQ(forms::SessionMutex(L"twentyone-test-лок").state(), State::HeldElsewhere);
  EXPECT_EQ(forms::SessionMutex(L"twentyone-test-other").state(), State::Held);
  first.reset();
  EXPECT_EQ(forms::SessionMutex(L"twentyone-test-лок").state(), State::Held);
}
#else
// Elsewhere a lock file tells copies apart; the mutex must never claim another copy runs.
TEST(SessionMutex, NeverHeldElsewhereOutsideWindows) {
  forms::SessionMutex first(L"twentyone-test");
  EXPECT_NE(forms::SessionMutex(L"twentyone-test").state(), State::HeldElsewhere);
  EXPECT_NE(first.state(), State::HeldElsewhere);
}
#endif

}  // namespace
