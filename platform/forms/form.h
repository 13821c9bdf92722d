#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/forms/color.h"
#include "platform/forms/control.h"
#include "platform/forms/object.h"
#include "platform/forms/property.h"

namespace forms {

class Component;
class MenuItem;

enum class BorderStyle { None, FixedSingle, FixedDialog };
enum class StartPosition { CenterScreen, Default };
enum class WindowState { Normal, Maximized };

// A window. One instance per form class, loaded and unloaded by name through the Application.
// Width and Height are the client area in twips; the frame and the menu bar lie outside it.
class Form : public Object {
 public:
  Form(Application& app, std::string name);
  ~Form() override;

  const std::string& name() const { return name_; }

  Property<std::string> Caption{*this, {}};
  Property<double> Width{*this, 0};
  Property<double> Height{*this, 0};
  Property<Color> BackColor{*this, Color::system(Color::Role::ButtonFace)};
  Property<BorderStyle> Border{*this, BorderStyle::FixedSingle};
  Property<bool> ControlBox{*this, true};
  Property<bool> ShowInTaskbar{*this, false};
  Property<StartPosition> StartUpPosition{*this, StartPosition::Default};
  Property<WindowState> State{*this, WindowState::Normal};
  Property<std::string> Icon{*this, {}};
  Property<Pointer> MousePointer{*this, Pointer::Default};
  Property<std::string> MouseIcon{*this, {}};
  // What a screen reader calls the window when its caption, empty or never shown, says nothing.
  Property<std::string> Description{*this, {}};
  // Shown or hidden; set through Application::show and hide.
  bool visible() const { return visible_; }

  // Repaints the client area with the background colour.
  void Cls() { changed(); }

  virtual void Form_Load() {}
  virtual void Form_Activate() {}
  virtual void Form_Deactivate() {}
  virtual void Form_Unload() {}

  // Controls from back to front; the buttons and the status bar of a form come last.
  const std::vector<Control*>& stackingOrder() const { return stacking_; }
  const std::vector<MenuItem*>& menu() const { return menu_; }
  // The control whose click Enter or Space stands for, in a window that only takes clicks.
  Control* keyboardClick() const { return keyboardClick_; }
  Component* find(const std::string& name, int index = -1) const;
  template <class T>
  T* find(const std::string& name, int index = -1) const {
    return dynamic_cast<T*>(find(name, index));
  }

 protected:
  // Sets the stacking order of the listed controls, given front to back as the game lists them;
  // controls not listed (buttons, status bar) stay in front of them.
  void setStackingFrontToBack(const std::vector<Control*>& frontToBack);
  void setKeyboardClick(Control& control) { keyboardClick_ = &control; }

 private:
  friend class Component;
  friend class MenuItem;
  friend class Application;
  friend class Control;
  void adopt(Component* c);
  void adoptControl(Control* c);
  void release(Component* c);
  void addMenu(MenuItem* m) { menu_.push_back(m); }

  std::string name_;
  std::uint64_t serial_ = 0;
  bool visible_ = false;
  bool unloading_ = false;
  std::vector<Component*> components_;
  std::vector<Control*> stacking_;
  std::vector<MenuItem*> menu_;
  Control* keyboardClick_ = nullptr;
};

}  // namespace forms
