#pragma once

#include <QWidget>
#include <map>
#include <memory>
#include <vector>

#include "platform/desktop/window_manager.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;

namespace forms {
class Component;
class Control;
class Form;
class MenuItem;
class Object;
}  // namespace forms

namespace desktop {

class Binding;
class CaptionBar;
class Centring;
class ControlView;

// The real window of one loaded form: its menu bar above a client area of the form's size,
// and a widget per control in the form's stacking order.
class FormWindow : public QWidget {
 public:
  FormWindow(Binding& binding, forms::Form& form);
  ~FormWindow() override;

  // The form is gone; from now on the window only waits to be deleted.
  void detach();
  void sync(forms::Object& object);
  void showForm();
  QWidget* client() const { return client_; }
  // The widget that shows a control of the form.
  QWidget* widget(const forms::Control& control) const;
  // Takes the focus off a control the player can no longer see or use: to the next one in the
  // keyboard order, else to the window itself, so no key can press what a mouse could not.
  void keepFocusOnView();

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  void build();
  void buildMenu(forms::MenuItem& item, QMenu* into);
  void applyForm();
  void applyMenu(forms::MenuItem& item);
  void applyTabOrder();
  WindowRole role() const;
  Qt::WindowFlags flags() const;

  Binding& binding_;
  forms::Form* form_;
  CaptionBar* captionBar_ = nullptr;  // on Wayland only
  QMenuBar* menuBar_ = nullptr;
  QWidget* client_ = nullptr;
  std::map<const forms::Control*, std::unique_ptr<ControlView>> views_;
  std::map<const forms::MenuItem*, QAction*> actions_;
  std::vector<QWidget*> tabOrder_;
  bool placed_ = false;
  Centring* centring_ = nullptr;  // a child of the window
  int keyDown_ = 0;               // the Enter or Space pressed in this window and not yet released
  static constexpr int kRestores = 3;
  int restoresLeft_ = kRestores;  // from minimised, until the player activates the window again
};

}  // namespace desktop
