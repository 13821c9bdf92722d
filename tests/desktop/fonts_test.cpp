// Texts the player cannot read: Russian on a machine with no font for its letters.

#include "platform/desktop/fonts.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

// Fontconfig reads its configuration once per process, so each case runs in a process of its own.
void showTexts() {
  int argc = 1;
  char name[] = "fonts_test";
  char* argv[] = {name, nullptr};
  qputenv("QT_LOGGING_RULES", "*.warning=false");  // standard error holds the game's words alone
  QApplication qt(argc, argv);
  desktop::registerLookAlikeFonts();
  for (const char* text : {"Language", "Язык", "Ниже", "Выше"}) desktop::toQText(text);
  std::fputs("shown\n", stderr);
  std::fflush(stderr);
  std::_Exit(0);  // at once: the leak checker would count Qt's fonts, never torn down here
}

TEST(FontsDeathTest, RussianWithNoFontForItsLettersSaysSoOnceAndOnlyThen) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Only the two look-alikes, which have no Cyrillic.
  const auto conf = std::filesystem::path(testing::TempDir()) / "no-cyrillic-fonts.conf";
  std::ofstream(conf) << "<?xml version=\"1.0\"?><fontconfig>"
                      << "<dir>"
                      << std::filesystem::path(TWENTYONE_COMIC_NEUE_FILE).parent_path().string()
                      << "</dir><dir>"
                      << std::filesystem::path(TWENTYONE_BONUM_FILE).parent_path().string()
                      << "</dir></fontconfig>\n";
  struct Case {
    const char* fontconfig;
    const char* said;
  } cases[] = {
      {conf.c_str(),
       "^twentyone: no installed font has Cyrillic letters[^\n]*fonts-dejavu-core\nshown\n$"},
      {nullptr, "^shown\n$"},  // this machine's fonts, which draw Russian
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fontconfig ? c.fontconfig : "the machine's fonts");
    if (c.fontconfig) setenv("FONTCONFIG_FILE", c.fontconfig, 1);
    EXPECT_EXIT(showTexts(), testing::ExitedWithCode(0), c.said);
    unsetenv("FONTCONFIG_FILE");
  }
}

}  // namespace
