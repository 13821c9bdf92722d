#include "platform/audio/held_soundfont.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <string_view>
#include <vector>

namespace audio {

// FluidSynth reads the soundfont's tables again each time it reads an instrument's samples: all
// but the samples is kept in memory from the opening (a few hundred kilobytes), so that a file
// changed or cut meanwhile still reads as one soundfont, whose lost samples are silence.
struct HeldSoundfont::File {
  std::FILE* stream = nullptr;
  fluid_long_long_t size = 0;  // when opened
  // The bytes before the samples and after them; the samples lie between, read from the file.
  std::vector<char> head, tail;
  std::mutex reading;  // one position for every handle: each read seeks to its own first
  std::atomic<bool> cancelled{false};
  std::atomic<bool> loaded{false};
  ~File() {
    if (stream) std::fclose(stream);
  }
};

namespace {

// FluidSynth's callbacks carry no context but the name, so the held files are found by it.
std::mutex registryMutex;
// Looked up by the name FluidSynth passes, without copying it: lookups run on the audio thread.
using Registry = std::map<std::string, std::shared_ptr<HeldSoundfont::File>, std::less<>>;
Registry& registry() {
  static auto* files = new Registry;
  return *files;
}

struct Handle {
  std::shared_ptr<HeldSoundfont::File> file;
  fluid_long_long_t position = 0;
};

int seekTo(std::FILE* stream, fluid_long_long_t offset, int origin) {
#ifdef _WIN32
  return _fseeki64(stream, offset, origin);
#else
  return fseeko(stream, static_cast<off_t>(offset), origin);
#endif
}

fluid_long_long_t where(std::FILE* stream) {
#ifdef _WIN32
  return _ftelli64(stream);
#else
  return ftello(stream);
#endif
}

void* openHeld(const char* name) {
  std::lock_guard lock(registryMutex);
  const auto it = registry().find(std::string_view(name));
  if (it == registry().end()) return nullptr;
  return new Handle{it->second};
}

// Reads [at, at + count) of the file as it was opened.
bool readAt(HeldSoundfont::File& file, fluid_long_long_t at, char* out, fluid_long_long_t count) {
  if (at < 0 || count < 0 || at + count > file.size) return false;
  const auto headSize = static_cast<fluid_long_long_t>(file.head.size());
  const fluid_long_long_t tailStart = file.size - static_cast<fluid_long_long_t>(file.tail.size());
  while (count > 0) {
    fluid_long_long_t n;
    if (at < headSize) {
      n = std::min(count, headSize - at);
      std::memcpy(out, file.head.data() + at, static_cast<std::size_t>(n));
    } else if (at >= tailStart) {
      n = count;
      std::memcpy(out, file.tail.data() + (at - tailStart), static_cast<std::size_t>(n));
    } else {
      n = std::min(count, tailStart - at);
      std::lock_guard lock(file.reading);
      std::size_t got = 0;
      if (seekTo(file.stream, at, SEEK_SET) == 0) {
        got = std::fread(out, 1, static_cast<std::size_t>(n), file.stream);
      }
      // Cut short since it was opened: FluidSynth crashes on a sample it cannot read, so what is
      // gone plays as silence.
      std::memset(out + got, 0, static_cast<std::size_t>(n) - got);
    }
    at += n;
    out += n;
    count -= n;
  }
  return true;
}

int readHeld(void* buffer, fluid_long_long_t count, void* handle) {
  auto* h = static_cast<Handle*>(handle);
  HeldSoundfont::File& file = *h->file;
  if (file.cancelled && !file.loaded) return FLUID_FAILED;
  if (!readAt(file, h->position, static_cast<char*>(buffer), count)) return FLUID_FAILED;
  h->position += count;
  return FLUID_OK;
}

int seekHeld(void* handle, fluid_long_long_t offset, int origin) {
  auto* h = static_cast<Handle*>(handle);
  fluid_long_long_t to = offset;
  if (origin == SEEK_CUR) {
    to += h->position;
  } else if (origin == SEEK_END) {
    to += h->file->size;
  } else if (origin != SEEK_SET) {
    return FLUID_FAILED;
  }
  if (to < 0) return FLUID_FAILED;
  h->position = to;
  return FLUID_OK;
}

fluid_long_long_t tellHeld(void* handle) { return static_cast<Handle*>(handle)->position; }

int closeHeld(void* handle) {
  delete static_cast<Handle*>(handle);
  return FLUID_OK;
}

std::uint32_t le32(const char* p) {
  const auto* u = reinterpret_cast<const unsigned char*>(p);
  return u[0] | u[1] << 8 | u[2] << 16 | std::uint32_t(u[3]) << 24;
}

// A SoundFont is a RIFF "sfbk" of three lists: "INFO", "sdta" (the samples), "pdta" (the
// tables). Whatever else it is, nothing is kept and every read goes to the file.
void keepAllButTheSamples(HeldSoundfont::File& file) {
  constexpr fluid_long_long_t kMaxKept = 32 << 20;
  char header[12];
  for (fluid_long_long_t at = 12; at + 12 <= file.size;) {
    if (seekTo(file.stream, at, SEEK_SET) != 0 || std::fread(header, 1, 12, file.stream) != 12) {
      return;
    }
    const fluid_long_long_t end = at + 8 + le32(header + 4);
    if (std::memcmp(header, "LIST", 4) == 0 && std::memcmp(header + 8, "sdta", 4) == 0) {
      const fluid_long_long_t samples = at + 12;
      if (end > file.size || samples + (file.size - end) > kMaxKept) return;
      std::vector<char> head(static_cast<std::size_t>(samples)),
          tail(static_cast<std::size_t>(file.size - end));
      if (seekTo(file.stream, 0, SEEK_SET) != 0 ||
          std::fread(head.data(), 1, head.size(), file.stream) != head.size() ||
          seekTo(file.stream, end, SEEK_SET) != 0 ||
          std::fread(tail.data(), 1, tail.size(), file.stream) != tail.size()) {
        return;
      }
      file.head = std::move(head);
      file.tail = std::move(tail);
      return;
    }
    at = end + (end & 1);
  }
}

std::FILE* openForReading(const std::string& path) {
#ifdef _WIN32
  // The path is UTF-8, as the soundfont candidates are on Windows.
  return _wfopen(std::filesystem::path(std::u8string(path.begin(), path.end())).c_str(), L"rb");
#else
  return std::fopen(path.c_str(), "rbe");  // not inherited by anything the game starts
#endif
}

}  // namespace

std::unique_ptr<HeldSoundfont> HeldSoundfont::open(const std::string& path) {
  auto file = std::make_shared<File>();
  file->stream = openForReading(path);
  if (!file->stream) return nullptr;
  if (seekTo(file->stream, 0, SEEK_END) != 0 || (file->size = where(file->stream)) < 0) {
    return nullptr;
  }
  keepAllButTheSamples(*file);
  static std::atomic<unsigned> opened{0};
  std::string name = "held soundfont " + std::to_string(++opened) + ": " + path;
  {
    std::lock_guard lock(registryMutex);
    registry()[name] = file;
  }
  return std::unique_ptr<HeldSoundfont>(new HeldSoundfont(std::move(name), std::move(file)));
}

HeldSoundfont::HeldSoundfont(std::string name, std::shared_ptr<File> file)
    : name_(std::move(name)), file_(std::move(file)) {}

HeldSoundfont::~HeldSoundfont() {
  std::lock_guard lock(registryMutex);
  registry().erase(name_);
}

void HeldSoundfont::cancel() { file_->cancelled = true; }

void HeldSoundfont::loaded() { file_->loaded = true; }

void HeldSoundfont::addLoader(const SoundLibraries& libs, fluid_settings_t* settings,
                              fluid_synth_t* synth) {
  fluid_sfloader_t* loader = libs.new_fluid_defsfloader(settings);
  if (!loader) return;
  libs.fluid_sfloader_set_callbacks(loader, openHeld, readHeld, seekHeld, tellHeld, closeHeld);
  libs.fluid_synth_add_sfloader(synth, loader);  // the synthesiser owns it from now on
}

}  // namespace audio
