#pragma once

#include <QWidget>

namespace forms {
class Control;
}

namespace desktop {

class Binding;

// A painted control (picture or shape) that passes clicks and pointer moves to the runtime.
class ControlWidget : public QWidget {
 public:
  ControlWidget(Binding& binding, forms::Control& control, QWidget* parent);
  void detach() { control_ = nullptr; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  Binding& binding_;
  forms::Control* control_;
  bool pressed_ = false;
};

}  // namespace desktop
