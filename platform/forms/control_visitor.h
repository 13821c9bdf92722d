#pragma once

namespace forms {

class Button;
class Label;
class Picture;
class Shape;
class StatusBar;

// One handler per kind of control: a binding that shows controls implements it once, and a new
// kind added here is a compile error wherever it is not yet handled.
class ControlVisitor {
 public:
  virtual void visit(Label& label) = 0;
  virtual void visit(Button& button) = 0;
  virtual void visit(StatusBar& bar) = 0;
  virtual void visit(Picture& picture) = 0;
  virtual void visit(Shape& shape) = 0;

 protected:
  ~ControlVisitor() = default;
};

}  // namespace forms
