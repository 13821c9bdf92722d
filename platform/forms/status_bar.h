#pragma once

#include "platform/forms/control.h"

namespace forms {

// A status bar showing one line of simple text.
class StatusBar : public Control {
 public:
  using Control::Control;

  Property<std::string> SimpleText{*this, {}};
};

}  // namespace forms
