/*
 * Replays every kept fuzz input from the wav and mid folders under the build's regressions
 * directory through playMediaInput, with the matching suffix. The test has no other check: it
 * passes if every input plays through.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "tests/fuzz/media_input.h"

namespace {

namespace fs = std::filesystem;

// Every input the fuzzers ever found trouble with, played again through the engine.
TEST(FuzzRegressions, EveryKeptInputPlaysWithoutHarm) {
  int played = 0;
  for (const char* kind : {"wav", "mid"}) {
    const fs::path dir = fs::path(TWENTYONE_FUZZ_REGRESSIONS) / kind;
    // A missing folder is skipped, so with no kept inputs the test passes having played none.
    if (!fs::exists(dir)) continue;
    for (const auto& entry : fs::directory_iterator(dir)) {
      if (!entry.is_regular_file() || entry.path().filename() == "README") continue;
      SCOPED_TRACE(entry.path().string());
      std::ifstream in(entry.path(), std::ios::binary);
      const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                            std::istreambuf_iterator<char>());
      fuzz::playMediaInput(bytes.data(), bytes.size(), std::string(".") + kind);
      ++played;
    }
  }
  RecordProperty("inputs", played);
}

}  // namespace
