#pragma once

#include <optional>
#include <string>

#include "platform/forms/color.h"

namespace forms {

// What the runtime asks of the desktop, behind one small interface so tests can answer it.
class Services {
 public:
  virtual ~Services() = default;
  // Modal, one OK button, no icon, the application title as caption.
  virtual void messageBox(const std::string& text) = 0;
  // Modal colour chooser; the chosen colour, or nothing when cancelled.
  virtual std::optional<Color> chooseColor(Color initial) = 0;
  virtual double screenWidthTwips() = 0;
  virtual double screenHeightTwips() = 0;
  // True when another copy of the program already runs for this user.
  virtual bool anotherCopyRunning() = 0;
};

}  // namespace forms
