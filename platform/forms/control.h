#pragma once

#include <functional>
#include <string>

#include "platform/forms/component.h"
#include "platform/forms/control_visitor.h"
#include "platform/forms/property.h"

namespace forms {

enum class Pointer { Default, Hourglass, Custom };

// A control with a place on its form. Places and sizes are twips; fractions are kept, the
// desktop rounds to pixels.
class Control : public Component {
 public:
  Control(Form& form, std::string name, int index = -1);

  Property<double> Left{*this, 0};
  Property<double> Top{*this, 0};
  Property<double> Width{*this, 0};
  Property<double> Height{*this, 0};
  Property<bool> Visible{*this, true};
  Property<bool> Enabled{*this, true};
  Property<std::string> ToolTipText{*this, {}};
  // What a screen reader calls the control, before any text it shows: "Bank" for a label
  // showing "100", "ace of hearts" for a card.
  Property<std::string> Description{*this, {}};
  Property<Pointer> MousePointer{*this, Pointer::Default};
  // Built-in picture used as the pointer when MousePointer is Custom.
  Property<std::string> MouseIcon{*this, {}};

  std::function<void()> Click;
  std::function<void()> MouseMove;

  void place(double left, double top, double width, double height);
  // What a player could reach: shown and enabled, on a window on the screen.
  bool reachable() const;
  // Hands the control, as its own kind, to the visitor.
  virtual void accept(ControlVisitor& visitor) = 0;
};

}  // namespace forms
