#pragma once

#include <QObject>
#include <QTimer>
#include <map>

#include "platform/forms/observer.h"

namespace forms {
class Application;
class Form;
}  // namespace forms

namespace desktop {

class FormWindow;

// Mirrors every shown form of the runtime into a real window, feeds the player's input back,
// and lets real time drive the runtime's timers: it sleeps until the next tick is due, so a
// table with no running timer costs no CPU.
class Binding final : public QObject, public forms::Observer {
 public:
  explicit Binding(forms::Application& app);
  ~Binding() override;

  forms::Application& app() const { return app_; }
  // The window of a form, once it has been shown.
  FormWindow* window(const forms::Form& form) const;

  void formShown(forms::Form& form) override;
  void formHidden(forms::Form& form) override;
  void formUnloaded(forms::Form& form) override;
  void eventDone() override;
  void ended() override;
  void wake() override;

 private:
  void sync();
  void armTimer();

  forms::Application& app_;
  std::map<const forms::Form*, FormWindow*> windows_;
  QTimer tick_;
};

}  // namespace desktop
