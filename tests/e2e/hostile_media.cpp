// Writes the hostile media files the fault run puts in place of the game's own.
// Usage: hostile_media <folder>

#include <filesystem>
#include <iostream>

#include "tests/audio/media_files.h"

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::cerr << "usage: hostile_media FOLDER\n";
    return 2;
  }
  namespace fs = std::filesystem;
  const fs::path dir = argv[1];
  fs::create_directories(dir);
  // Eleven hours of 8-bit sound at 1 Hz, 28 GB once converted; and a 16-bit one of 4 KB.
  media_files::write(dir / "slow8.wav", media_files::wavAt(1, 40'000));
  auto slow16 = media_files::wav(0.05, 440, 0.5);
  slow16[24] = 1, slow16[25] = slow16[26] = slow16[27] = 0;
  media_files::write(dir / "slow16.wav", slow16);
  // A valid header, then 2 GiB of nothing.
  media_files::write(dir / "sparse.wav", media_files::wavAt(44100, 64));
  fs::resize_file(dir / "sparse.wav", (2ull << 30) + 4096);
  // A million notes on one tick, 3 MB.
  media_files::write(dir / "crowd.mid", media_files::chord(1'000'000));
  media_files::write(dir / "far.mid", media_files::farNote());
  return 0;
}
