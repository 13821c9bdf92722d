/*
 * A clickable control with a caption and a tab order position, handed to visitors as itself.
 */
#pragma once

#include "platform/forms/control.h"

namespace forms {

class Button : public Control {
 public:
  using Control::Control;
  void accept(ControlVisitor& visitor) override { visitor.visit(*this); }

  Property<std::string> Caption{*this, {}};
  Property<int> TabIndex{*this, 0};
};

}  // namespace forms
