/*
 * Checks that audio::mayBeMediaFile and audio::readMediaFile agree on one set of cases under a
 * 16-byte cap: a missing path, a folder, an empty file, one byte, exactly the cap and one byte
 * over it. The quick check must pass exactly when the read returns bytes, and the read must return
 * the whole file.
 */
#include "platform/audio/media_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <vector>

#include "tests/audio/media_files.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// FIFOs and endless devices, which only Unix folders hold, are the engine's tests' to try.
TEST(MediaFile, OnlyARegularFileOfOneByteUpToTheCapIsRead) {
  constexpr std::size_t kCap = 16;
  const media_files::Folder folder("media-file");
  // Named like a sound file, so only its type can turn it away.
  fs::create_directory(folder.path() / "folder.wav");
  const Bytes atTheCap(kCap, 0x52);
  const struct {
    const char* what;
    fs::path path;
    std::optional<Bytes> read;
  } cases[] = {
      {.what = "missing", .path = folder.path() / "missing.wav", .read = std::nullopt},
      {.what = "a folder", .path = folder.path() / "folder.wav", .read = std::nullopt},
      {.what = "empty", .path = folder.file("empty.wav", {}), .read = std::nullopt},
      {.what = "one byte", .path = folder.file("one.wav", {7}), .read = Bytes{7}},
      {.what = "at the cap", .path = folder.file("cap.wav", atTheCap), .read = atTheCap},
      {.what = "a byte over the cap",
       .path = folder.file("over.wav", Bytes(kCap + 1, 0x52)),
       .read = std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Both calls use the same cap, so the check cannot accept a file that the read would refuse.
    EXPECT_EQ(audio::mayBeMediaFile(c.path.string(), kCap), c.read.has_value());
    EXPECT_EQ(audio::readMediaFile(c.path.string(), kCap), c.read);
  }
}

}  // namespace
