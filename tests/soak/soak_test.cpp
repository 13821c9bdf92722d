/*
 * Runs short random soaks on four seeds and expects no broken invariant and at least one round
 * each, then checks that equal seeds give equal fingerprints and a different seed does not.
 */
#include "tests/soak/soak.h"

#include <gtest/gtest.h>

namespace {

TEST(Soak, RandomPlayOverEveryWindowKeepsTheGamesInvariants) {
  for (const std::uint64_t seed : {1, 2, 3, 4}) {
    soak::Soak soak(seed);
    const auto broken = soak.run(5000);
    // On failure the message carries the seed and event number needed to replay it.
    ASSERT_FALSE(broken) << *broken;
    // Short runs still leave the title and play rounds.
    EXPECT_GT(soak.stats().rounds, 0) << "seed " << seed;
  }
}

TEST(Soak, TheSameSeedPlaysTheSameEvents) {
  soak::Soak first(11), second(11), other(12);
  for (soak::Soak* s : {&first, &second, &other}) ASSERT_FALSE(s->run(2000));
  EXPECT_EQ(first.fingerprint(), second.fingerprint());
  EXPECT_NE(first.fingerprint(), other.fingerprint());
}

}  // namespace
