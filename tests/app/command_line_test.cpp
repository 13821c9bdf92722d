#include "app/command_line.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Answer {
  std::vector<const char*> arguments;
  std::optional<int> status;
  std::string begins;  // of what is printed
};

class CommandLine : public ::testing::TestWithParam<Answer> {};

// --help and --version answer and end; the window system's own options and no options start the
// game, printing nothing.
TEST_P(CommandLine, AnswersItsOwnOptionsAndLeavesTheRestToTheGame) {
  std::vector<const char*> argv{"twentyone"};
  argv.insert(argv.end(), GetParam().arguments.begin(), GetParam().arguments.end());
  std::ostringstream out;
  EXPECT_EQ(app::answerCommandLine(static_cast<int>(argv.size()), argv.data(), out),
            GetParam().status);
  EXPECT_EQ(out.str().substr(0, GetParam().begins.size()), GetParam().begins);
  if (GetParam().begins.empty()) {
    EXPECT_TRUE(out.str().empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Options, CommandLine,
    ::testing::Values(Answer{{}, std::nullopt, ""},
                      Answer{{"-platform", "offscreen"}, std::nullopt, ""},
                      Answer{{"--help"}, 0, "Usage: twentyone [--help] [--version]\n"},
                      Answer{{"-h"}, 0, "Usage: twentyone"},
                      Answer{{"-platform", "xcb", "--version"}, 0, "twentyone 0."},
                      Answer{{"--version", "--help"}, 0, "twentyone "}));

// On a Unix desktop without a display named anywhere the game says what to do instead of letting
// Qt abort; any one of them lets it start.
TEST(NoDisplay, IsToldPlainlyUnlessOneIsNamed) {
  const auto with = [](std::map<std::string, std::string> set) {
    return app::missingDisplay([set](const char* name) -> const char* {
      const auto it = set.find(name);
      return it == set.end() ? nullptr : it->second.c_str();
    });
  };
#if defined(__unix__) && !defined(__APPLE__)
  ASSERT_TRUE(with({}).has_value());
  EXPECT_NE(with({}).value().find("no display"), std::string::npos);
  EXPECT_TRUE(with({{"DISPLAY", ""}}).has_value());
  EXPECT_FALSE(with({{"DISPLAY", ":0"}}).has_value());
  EXPECT_FALSE(with({{"WAYLAND_DISPLAY", "wayland-0"}}).has_value());
  EXPECT_FALSE(with({{"QT_QPA_PLATFORM", "offscreen"}}).has_value());
#else
  EXPECT_FALSE(with({}).has_value());  // Windows always has a desktop to show windows on
#endif
}

}  // namespace
