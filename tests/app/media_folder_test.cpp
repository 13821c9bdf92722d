/*
 * Tests app::mediaFolderToEnter and app::installedMediaFolder against real folders under the
 * temporary folder. The fixture builds a top folder of its own with an "installed" folder inside
 * and removes the whole tree afterwards. folder() makes further named folders holding the given
 * file names. The first test walks cases where the installed folder should or should not be
 * entered; the second covers entries that must not be opened; the third checks where the installed
 * set lies beside a program folder.
 */
#include "app/media_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace {

namespace fs = std::filesystem;

class MediaFolder : public ::testing::Test {
 protected:
  // Made first so that every case can rely on the installed folder existing.
  MediaFolder() { fs::create_directories(top / "installed"); }
  ~MediaFolder() override { fs::remove_all(top); }

  fs::path folder(const std::string& name, std::initializer_list<const char*> files) {
    const fs::path dir = top / name;
    fs::create_directories(dir);
    // Only the names matter to the cases; each file holds a single byte.
    for (const char* file : files) std::ofstream(dir / file) << "x";
    return dir;
  }

  // The random seed and the test's name keep different tests and runs out of each other's folders.
  const fs::path top =
      fs::temp_directory_path() /
      ("media-folder-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
       ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST_F(MediaFolder, AFolderWithoutMediaPlaysTheInstalledSetAndAPlayersOwnSetStays) {
  const fs::path installed = folder("installed", {"0.mid", "1.wav", "12.wav"});
  struct Case {
    const char* what;
    fs::path working;
    fs::path installed;
    bool entersInstalled;
  };
  // Per these rows, "0.mid" or "7.wav" counts as a player's cue while "song.mid" and "0.midi" do
  // not; the installed folder is entered only when the working folder has no cue and the installed
  // one exists, has media and is a different folder.
  const Case cases[] = {
      {"an empty folder, as a launcher's home", folder("empty", {}), installed, true},
      {"a folder of other files only", folder("papers", {"notes.txt", "0.midi", "song.mid"}),
       installed, true},
      {"a player's whole set", folder("own", {"0.mid", "1.mid", "1.wav"}), installed, false},
      {"one cue of a player's own", folder("one-cue", {"7.wav"}), installed, false},
      {"the installed folder itself", installed, installed, false},
      {"a build without an installed set", folder("build", {}), top / "nowhere", false},
      {"an installed folder that lost its media", folder("empty2", {}), folder("bare", {}), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto entered = app::mediaFolderToEnter(c.working, c.installed);
    ASSERT_EQ(entered.has_value(), c.entersInstalled);
    if (entered) {
      EXPECT_EQ(*entered, c.installed);
    }
  }
}

// A player's file is looked at, never opened here: a FIFO would block an open for ever.
TEST_F(MediaFolder, ABrokenLinkOrAFifoCountsAsThePlayersOwnWithoutBeingOpened) {
#ifdef _WIN32
  GTEST_SKIP() << "a Windows folder holds no FIFOs, and links there need the right to make them";
#else
  const fs::path installed = folder("installed", {"0.mid"});
  const fs::path dangling = folder("dangling", {});
  fs::create_symlink(top / "missing.mid", dangling / "0.mid");
  const fs::path fifo = folder("fifo", {});
  // A FIFO with no writer, so any open of it would hang the test.
  ASSERT_EQ(::mkfifo((fifo / "1.wav").c_str(), 0600), 0);
  EXPECT_FALSE(app::mediaFolderToEnter(dangling, installed));
  EXPECT_FALSE(app::mediaFolderToEnter(fifo, installed));
#endif
}

TEST(InstalledMediaFolder, LiesInTheSharedDataBesideTheProgram) {
  // lexically_normal folds away any ".." steps, so the comparison holds however the path is put
  // together.
  EXPECT_EQ(app::installedMediaFolder("/usr/bin").lexically_normal(),
            fs::path("/usr/share/twentyone/media"));
}

}  // namespace
