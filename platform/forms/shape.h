#pragma once

#include "platform/forms/color.h"
#include "platform/forms/control.h"

namespace forms {

// An oval in its box, drawn with a border and a solid fill.
class Shape : public Control {
 public:
  using Control::Control;
  void accept(ControlVisitor& visitor) override { visitor.visit(*this); }

  Property<Color> BorderColor{*this, Color::rgb(0, 0, 0)};
  Property<int> BorderWidth{*this, 1};  // pixels
  Property<Color> FillColor{*this, Color::rgb(0, 0, 0)};
  Property<bool> Filled{*this, false};
};

}  // namespace forms
