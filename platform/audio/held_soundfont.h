#pragma once

#include <memory>
#include <string>

#include "platform/audio/sound_libraries.h"

namespace audio {

// A soundfont FluidSynth reads through a descriptor opened once. It reads an instrument's samples
// when a melody first selects it, long after the load: a file removed, replaced or cut short
// meanwhile then costs at most the instruments not yet read, never the game.
class HeldSoundfont {
 public:
  // Nothing when the file cannot be opened for reading.
  static std::unique_ptr<HeldSoundfont> open(const std::string& path);
  ~HeldSoundfont();
  HeldSoundfont(const HeldSoundfont&) = delete;
  HeldSoundfont& operator=(const HeldSoundfont&) = delete;

  // The name to give fluid_synth_sfload: it leads to this file through the loader below and
  // nowhere else, so FluidSynth's own loader cannot open the file by its path behind our back.
  const std::string& name() const { return name_; }
  // Every further read of the first load fails, so that it gives up at its next read.
  void cancel();
  // The first load is done: from now on FluidSynth reads only samples, for instruments as they
  // are chosen, and a read it cannot make would crash it. What a cut has taken reads as silence.
  void loaded();

  // Adds to a synthesiser the loader that reads held soundfonts.
  static void addLoader(const SoundLibraries& libs, fluid_settings_t* settings,
                        fluid_synth_t* synth);

  struct File;

 private:
  HeldSoundfont(std::string name, std::shared_ptr<File> file);
  std::string name_;
  std::shared_ptr<File> file_;
};

}  // namespace audio
