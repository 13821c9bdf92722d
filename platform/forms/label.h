/*
 * Declares a label control whose visitor dispatch reaches the Label overload; its caption, text
 * colour and font report their changes.
 */
#pragma once

#include "platform/forms/color.h"
#include "platform/forms/control.h"
#include "platform/forms/font.h"

namespace forms {

// A transparent label with centred text.
class Label : public Control {
 public:
  using Control::Control;
  void accept(ControlVisitor& visitor) override { visitor.visit(*this); }

  Property<std::string> Caption{*this, {}};
  Property<Color> ForeColor{*this, Color::rgb(0, 0, 0)};
  Property<forms::Font> Font{*this, {}};
};

}  // namespace forms
