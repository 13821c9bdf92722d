#pragma once

#include <SDL.h>
#include <fluidsynth.h>

namespace audio {

// clang-format off
#define TWENTYONE_SDL_FUNCTIONS(X) \
  X(SDL_AudioInit) \
  X(SDL_AudioQuit) \
  X(SDL_AudioStreamAvailable) \
  X(SDL_AudioStreamFlush) \
  X(SDL_AudioStreamGet) \
  X(SDL_AudioStreamPut) \
  X(SDL_CloseAudioDevice) \
  X(SDL_FreeAudioStream) \
  X(SDL_FreeWAV) \
  X(SDL_GetError) \
  X(SDL_InitSubSystem) \
  X(SDL_LoadWAV_RW) \
  X(SDL_NewAudioStream) \
  X(SDL_OpenAudioDevice) \
  X(SDL_PauseAudioDevice) \
  X(SDL_QuitSubSystem) \
  X(SDL_RWFromConstMem) \
  X(SDL_SetHint)
#define TWENTYONE_FLUIDSYNTH_FUNCTIONS(X) \
  X(delete_fluid_settings) \
  X(delete_fluid_synth) \
  X(fluid_set_log_function) \
  X(fluid_sfloader_set_callbacks) \
  X(fluid_settings_setint) \
  X(fluid_settings_setnum) \
  X(fluid_synth_add_sfloader) \
  X(fluid_synth_all_sounds_off) \
  X(fluid_synth_cc) \
  X(fluid_synth_channel_pressure) \
  X(fluid_synth_key_pressure) \
  X(fluid_synth_noteoff) \
  X(fluid_synth_noteon) \
  X(fluid_synth_pitch_bend) \
  X(fluid_synth_program_change) \
  X(fluid_synth_sfload) \
  X(fluid_synth_write_float) \
  X(new_fluid_defsfloader) \
  X(new_fluid_settings) \
  X(new_fluid_synth)
// clang-format on

// SDL2 and FluidSynth, opened while the game runs rather than by the loader at exec: with the
// forty libraries they bring they would hold the first window back by about 8 ms. Every
// function of theirs the engine uses is called through here, under its own name.
struct SoundLibraries {
#define TWENTYONE_POINTER(name) decltype(&::name) name = nullptr;
  TWENTYONE_SDL_FUNCTIONS(TWENTYONE_POINTER)
  TWENTYONE_FLUIDSYNTH_FUNCTIONS(TWENTYONE_POINTER)
#undef TWENTYONE_POINTER
};

// Opened on the first call, from whichever thread; null when a library or one of its functions
// is missing, and the engine then stays silent as it does without a sound card.
const SoundLibraries* soundLibraries();

}  // namespace audio
