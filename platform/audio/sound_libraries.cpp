/*
 * Loads SDL and FluidSynth when the program runs instead of linking them, trying each candidate
 * file name in turn, and looks up every function named in the two function lists into one
 * SoundLibraries table. soundLibraries builds that table on its first call and returns the same
 * pointer after. Null means a library or any one of its functions was not found.
 */
#include "platform/audio/sound_libraries.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace audio {

namespace {

#ifdef _WIN32
const char* const kSdl[] = {"SDL2.dll"};
const char* const kFluidSynth[] = {"libfluidsynth-3.dll"};
void* open(const char* name) { return reinterpret_cast<void*>(LoadLibraryA(name)); }
void* find(void* library, const char* name) {
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
}
#else
// The names of the run-time packages' files; the bare names of the development files after.
const char* const kSdl[] = {"libSDL2-2.0.so.0", "libSDL2.so"};
const char* const kFluidSynth[] = {"libfluidsynth.so.3", "libfluidsynth.so"};
// RTLD_NOW resolves all of the library's symbols while it loads, so a broken library fails here
// instead of later in a call; RTLD_LOCAL keeps its symbols out of other libraries' lookups.
void* open(const char* name) { return dlopen(name, RTLD_NOW | RTLD_LOCAL); }
void* find(void* library, const char* name) { return dlsym(library, name); }
#endif

template <std::size_t N>
void* openAny(const char* const (&names)[N]) {
  for (const char* name : names) {
    // The first name that opens wins, so the run-time package's versioned file is preferred to the
    // development file's bare name.
    if (void* library = open(name)) return library;
  }
  return nullptr;
}

// Never closed: the engine's threads may call into them until the program ends.
SoundLibraries* load() {
  void* sdl = openAny(kSdl);
  void* fluidSynth = openAny(kFluidSynth);
  // Both libraries are needed; with either one missing there is no table.
  if (!sdl || !fluidSynth) return nullptr;
  auto* libraries = new SoundLibraries;
  bool complete = true;
// Each pointer takes the type of the declared function of the same name and is looked up by that
// name as a string; one failed lookup turns complete false while the rest still run.
#define TWENTYONE_FIND(library, name)                                          \
  libraries->name = reinterpret_cast<decltype(&::name)>(find(library, #name)); \
  complete = complete && libraries->name;
#define TWENTYONE_FIND_SDL(name) TWENTYONE_FIND(sdl, name)
#define TWENTYONE_FIND_FLUIDSYNTH(name) TWENTYONE_FIND(fluidSynth, name)
  TWENTYONE_SDL_FUNCTIONS(TWENTYONE_FIND_SDL)
  TWENTYONE_FLUIDSYNTH_FUNCTIONS(TWENTYONE_FIND_FLUIDSYNTH)
#undef TWENTYONE_FIND_FLUIDSYNTH
#undef TWENTYONE_FIND_SDL
#undef TWENTYONE_FIND
  if (complete) return libraries;
  // An incomplete table is dropped whole.
  delete libraries;
  return nullptr;
}

}  // namespace

const SoundLibraries* soundLibraries() {
  // Initialised once, even with threads calling at the same time, and a failure is kept too: later
  // calls do not try again.
  static const SoundLibraries* const libraries = load();
  return libraries;
}

}  // namespace audio
