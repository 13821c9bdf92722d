#pragma once

#include "platform/forms/control.h"

namespace forms {

// A status bar showing one line of simple text.
class StatusBar : public Control {
 public:
  using Control::Control;
  void accept(ControlVisitor& visitor) override { visitor.visit(*this); }

  Property<std::string> SimpleText{*this, {}};
};

}  // namespace forms
