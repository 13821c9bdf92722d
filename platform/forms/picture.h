#pragma once

#include "platform/forms/control.h"

namespace forms {

// A picture control. Without a picture it is a transparent area that still takes clicks.
class Picture : public Control {
 public:
  using Control::Control;
  void accept(ControlVisitor& visitor) override { visitor.visit(*this); }

  // The built-in picture's name; empty for none.
  Property<std::string> Image{*this, {}};
  Property<bool> Stretch{*this, false};
  Property<bool> Border{*this, false};
};

}  // namespace forms
