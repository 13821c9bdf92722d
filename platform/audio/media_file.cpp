/*
 * Decides whether a path from the player's folder can be read as a media file, and reads it.
 * refusalOf and mayBeMediaFile only look at the file's status and size without opening it.
 * readMediaFile then opens the file and checks it again, so a file that changed after the look is
 * still refused. On Windows that second check is the size of what a stream read; elsewhere it is
 * fstat on the open descriptor.
 */
#include "platform/audio/media_file.h"

#include <filesystem>
#include <system_error>

#ifdef _WIN32
#include <fstream>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace audio {

// A missing path or a status error gives no refusal, so a vanished file produces no message.
std::string refusalOf(const std::string& path, std::size_t maxBytes) {
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  if (error || !std::filesystem::exists(status)) return {};
  if (!std::filesystem::is_regular_file(status)) return "it is not a regular file";
  const auto size = std::filesystem::file_size(path, error);
  if (error) return "its size cannot be read";
  if (size == 0) return "it is empty";
  // Whole MiB, rounded down: the 16u << 20 cap reads "16 MiB".
  if (size > maxBytes) return "it is larger than " + std::to_string(maxBytes >> 20) + " MiB";
  return {};
}

// The existence check is needed because refusalOf returns empty for a missing path too.
bool mayBeMediaFile(const std::string& path, std::size_t maxBytes) {
  std::error_code error;
  return std::filesystem::exists(path, error) && refusalOf(path, maxBytes).empty();
}

#ifdef _WIN32
std::optional<std::vector<std::uint8_t>> readMediaFile(const std::string& path,
                                                       std::size_t maxBytes) {
  if (!mayBeMediaFile(path, maxBytes)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  // One byte past the cap: a gcount above maxBytes means the file grew after the look.
  std::vector<std::uint8_t> bytes(maxBytes + 1);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  const auto got = static_cast<std::size_t>(in.gcount());
  if (got == 0 || got > maxBytes) return std::nullopt;
  bytes.resize(got);
  return bytes;
}
#else
std::optional<std::vector<std::uint8_t>> readMediaFile(const std::string& path,
                                                       std::size_t maxBytes) {
  // Without O_NONBLOCK, opening a FIFO waits for a writer that never comes.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::optional<std::vector<std::uint8_t>> result;
  struct stat info {};
  // Checked on the open descriptor, so these checks apply to the very file that is read.
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0 &&
      static_cast<std::uint64_t>(info.st_size) <= maxBytes) {
    // Read to the cap and one byte more: a file that grew since the look is refused too.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(info.st_size) + 1);
    std::size_t got = 0;
    while (got < bytes.size()) {
      const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      got += static_cast<std::size_t>(n);
    }
    // got above st_size means the file grew after fstat: with st_size 100, a full 101-byte read is
    // refused.
    if (got > 0 && got <= maxBytes && got <= static_cast<std::size_t>(info.st_size)) {
      bytes.resize(got);
      result = std::move(bytes);
    }
  }
  ::close(fd);
  return result;
}
#endif

}  // namespace audio
