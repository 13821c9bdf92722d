#include "platform/audio/soundfont.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/audio/media_files.h"

namespace {

namespace fs = std::filesystem;

std::string utf8(const fs::path& path) {
  const auto u8 = path.u8string();
  return {u8.begin(), u8.end()};
}

TEST(Soundfont, ThePlayersOwnComeFirstThenTheUsualPlaces) {
  const auto usual = audio::soundfontCandidates(nullptr);
  ASSERT_FALSE(usual.empty());
  EXPECT_EQ(audio::soundfontCandidates(""), usual);
  const struct {
    const char* named;
    std::vector<std::string> first;
  } cases[] = {
      {";/a/one.sf2;;/b/two.sf3;", {"/a/one.sf2", "/b/two.sf3"}},
#ifdef _WIN32
      // There a colon belongs to the drive.
      {"C:\\a\\one.sf2;D:\\two.sf3", {"C:\\a\\one.sf2", "D:\\two.sf3"}},
#else
      {"/a/one.sf2::/b/two.sf3", {"/a/one.sf2", "/b/two.sf3"}},
#endif
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.named);
    const auto named = audio::soundfontCandidates(c.named);
    ASSERT_EQ(named.size(), c.first.size() + usual.size());
    EXPECT_TRUE(std::equal(c.first.begin(), c.first.end(), named.begin()));
    EXPECT_TRUE(std::equal(usual.begin(), usual.end(), named.begin() + c.first.size()));
  }
}

// Only a non-empty regular file is tried, in order; a folder or an empty file is passed over. A
// path outside ASCII is found too: a player's folder may well be named in Russian.
TEST(Soundfont, NonEmptyFilesAreTriedInOrder) {
  const media_files::Folder folder("soundfont");
  const fs::path empty = folder.path() / "empty.sf2";
  const fs::path real = folder.path() / "real.sf2";
  const fs::path russian = folder.path() / fs::path(u8"звуки") / fs::path(u8"шрифт.sf2");
  fs::create_directories(russian.parent_path());
  media_files::write(empty, {});
  for (const auto& file : {real, russian}) media_files::write(file, {'R', 'I', 'F', 'F'});
  const std::string nowhere = utf8(folder.path() / "missing.sf2");
  using List = std::vector<std::string>;
  EXPECT_EQ(audio::soundfontsToTry({nowhere, utf8(folder.path()), utf8(empty), utf8(real)}),
            List{utf8(real)});
  EXPECT_EQ(audio::soundfontsToTry({nowhere, utf8(russian), utf8(real)}),
            (List{utf8(russian), utf8(real)}));
  EXPECT_EQ(audio::soundfontsToTry({utf8(empty)}), List{});
}

#ifdef _WIN32
// Unix systems hold a soundfont of their own; on Windows the game brings one.
TEST(Soundfont, OneShippedBesideTheProgramIsFoundWithNothingNamed) {
  ASSERT_NE(_pgmptr, nullptr);
  const fs::path shipped = fs::path(_pgmptr).parent_path() / audio::kShippedSoundfont;
  ASSERT_FALSE(fs::exists(shipped)) << "a soundfont already lies beside the test";
  ASSERT_EQ(_putenv("SDL_SOUNDFONTS="), 0);
  media_files::write(shipped, {'R', 'I', 'F', 'F'});
  const auto found = audio::soundfontsToTry();
  fs::remove(shipped);
  ASSERT_FALSE(found.empty());
  EXPECT_EQ(found.front(), utf8(shipped));
}
#endif

}  // namespace
