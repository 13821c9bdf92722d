#include "tests/soak/desktop_soak.h"

#include <gtest/gtest.h>

#include <QApplication>

namespace {

TEST(DesktopSoak, KeysClicksAndMenusOnTheRealWindowsKeepTheGamesInvariants) {
  int argc = 1;
  char name[] = "desktop_soak_test";
  char* argv[] = {name, nullptr};
  QApplication qt(argc, argv);
  for (const std::uint64_t seed : {1, 2, 3}) {
    soak::DesktopSoak soak(seed);
    const auto broken = soak.run(1500);
    ASSERT_FALSE(broken) << *broken;
    // Short runs still get past the title and play rounds by key and click.
    EXPECT_GT(soak.rounds(), 0) << "seed " << seed;
  }
}

}  // namespace
