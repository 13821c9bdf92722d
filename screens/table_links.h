#pragma once

#include "assets/texts.h"

namespace sound {
class MediaDevice;
}

namespace screens {

// What the windows around the table know of it. Wired in app/; a test puts a fake in its place.
class TableLinks {
 public:
  // Loads the table window if it is not loaded: coming back through "On program", the loaded
  // table keeps its game.
  virtual void loadTable() = 0;
  virtual void showTable() = 0;
  // The table window's music device, or nothing while the table window is not loaded.
  virtual sound::MediaDevice* tableMusic() = 0;
  // The language the player chose at the table, kept when the table is gone.
  virtual assets::Language language() const = 0;

 protected:
  ~TableLinks() = default;
};

}  // namespace screens
