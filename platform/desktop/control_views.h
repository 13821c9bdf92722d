#pragma once

#include <QCursor>
#include <memory>
#include <string>

#include "platform/forms/control.h"

class QWidget;

namespace desktop {

class Binding;

// The pointer a form or control asks for.
QCursor pointerCursor(forms::Pointer kind, const std::string& icon);

// How one control shows on the desktop: the widget made for its kind, and how the runtime's
// properties reach it. makeView is the one place that tells the kinds apart, so a new kind of
// control is added there.
class ControlView {
 public:
  virtual ~ControlView() = default;

  QWidget* widget() const { return widget_; }
  // The control's place, visibility, tooltip and pointer, then what its kind shows.
  void apply();
  // The form is going: from now on the widget reaches the control no more.
  void detach() { control_ = nullptr; }
  // Where the control stands in the keyboard order; only buttons take the focus.
  virtual int tabIndex() const { return -1; }

 protected:
  ControlView(Binding& binding, forms::Control& control) : binding_(binding), control_(&control) {}
  virtual void applyKind() = 0;
  // The text the control shows, which a screen reader reads after its description.
  virtual std::string shownText() const { return {}; }

  Binding& binding_;
  forms::Control* control_;
  QWidget* widget_ = nullptr;
};

std::unique_ptr<ControlView> makeView(Binding& binding, forms::Control& control, QWidget* parent);

// Lets screen readers take the pictures and shapes we draw ourselves for images. Once per
// application object: Qt forgets it with the application.
void describePicturesToScreenReaders();

}  // namespace desktop
