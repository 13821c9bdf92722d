// libFuzzer's entry: one target per media kind, the kind given at build time.

#include <cstddef>
#include <cstdint>

#include "tests/fuzz/media_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::playMediaInput(data, size, TWENTYONE_FUZZ_SUFFIX);
  return 0;
}
