/*
 * Checks that game::Int16 clamps every result to -32768..32767 instead of wrapping, through a
 * table of operations each run on a fresh value, and that text() prints plain decimal.
 */
#include "game/int16.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using game::Int16;

TEST(Int16, SaturatesAtBothBoundsInsteadOfWrapping) {
  struct Case {
    const char* what;
    Int16 start;
    std::function<void(Int16&)> op;
    int expected;
  };
  // In the wide sum case, 30000 + 30000 is 60000, kept wide until the store clamps it to 32767;
  // the last case shows that values inside the range pass unchanged, 100 - 110 giving -10.
  const Case cases[] = {
      {"money beyond the top", 32760, [](Int16& v) { v += 10; }, 32767},
      {"money beyond the bottom", -32760, [](Int16& v) { v -= 10; }, -32768},
      {"a stake doubled again and again", 20000, [](Int16& v) { v *= 2; }, 32767},
      {"a negative doubled", -20000, [](Int16& v) { v *= 2; }, -32768},
      {"a count raised at the top", 32767, [](Int16& v) { ++v; }, 32767},
      {"a count lowered at the bottom", -32768, [](Int16& v) { --v; }, -32768},
      {"a sum of two values computed wide, stored saturated", 30000,
       [](Int16& v) { v = v + Int16(30000); }, 32767},
      {"inside the range nothing changes", 100, [](Int16& v) { v -= 110; }, -10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Int16 v = c.start;
    c.op(v);
    EXPECT_EQ(static_cast<int>(v), c.expected);
  }
}

TEST(Int16, TextIsPlainDecimalWithAMinusSign) {
  EXPECT_EQ(Int16(-20).text(), "-20");
  EXPECT_EQ(Int16(0).text(), "0");
  EXPECT_EQ(Int16(32767).text(), "32767");
}

}  // namespace
