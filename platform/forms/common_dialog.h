#pragma once

#include "platform/forms/color.h"
#include "platform/forms/component.h"

namespace forms {

// A colour chooser with no presence on its form. It holds the last confirmed colour, or its
// starting colour until one is confirmed.
class CommonDialog : public Component {
 public:
  CommonDialog(Form& form, std::string name, forms::Color initial);

  forms::Color Color;
  // Shows the chooser and returns when it is closed, confirmed or cancelled.
  void ShowColor();
};

}  // namespace forms
