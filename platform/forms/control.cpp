/*
 * Registers a control with its form besides its component registration, sets its four twip
 * measures in one call, and judges whether the player can reach it.
 */
#include "platform/forms/control.h"

#include "platform/forms/form.h"

namespace forms {

Control::Control(Form& form, std::string name, int index)
    : Component(form, std::move(name), index) {
  form.adoptControl(this);
}

void Control::place(double left, double top, double width, double height) {
  Left = left;
  Top = top;
  Width = width;
  Height = height;
}

bool Control::reachable() const { return Visible() && Enabled() && form().visible(); }

}  // namespace forms
