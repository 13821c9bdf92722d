#include "platform/desktop/binding.h"

#include <QCoreApplication>
#include <algorithm>

#include "platform/desktop/control_views.h"
#include "platform/desktop/form_window.h"
#include "platform/forms/application.h"
#include "platform/forms/component.h"
#include "platform/forms/form.h"

namespace desktop {

Binding::Binding(forms::Application& app) : app_(app) {
  tick_.setSingleShot(true);
  tick_.setTimerType(Qt::PreciseTimer);
  connect(&tick_, &QTimer::timeout, this, [this] {
    app_.runDueTimers();
    armTimer();
  });
  app_.setObserver(this);
  describePicturesToScreenReaders();
}

Binding::~Binding() {
  app_.setObserver(nullptr);
  for (auto& [form, window] : windows_) delete window;
}

FormWindow* Binding::window(const forms::Form& form) const {
  auto it = windows_.find(&form);
  return it == windows_.end() ? nullptr : it->second;
}

void Binding::formShown(forms::Form& form) {
  FormWindow*& slot = windows_[&form];
  if (!slot) slot = new FormWindow(*this, form);
  // Shown once the handler has finished, with everything it changed already in place.
  QMetaObject::invokeMethod(
      this,
      [this, f = &form] {
        if (FormWindow* w = window(*f); w && f->visible()) w->showForm();
      },
      Qt::QueuedConnection);
}

void Binding::formHidden(forms::Form& form) {
  if (FormWindow* w = window(form)) w->hide();
}

void Binding::formUnloaded(forms::Form& form) {
  auto it = windows_.find(&form);
  if (it == windows_.end()) return;
  it->second->detach();
  // The window may be the one whose click is being handled right now.
  it->second->deleteLater();
  windows_.erase(it);
}

void Binding::eventDone() {
  sync();
  armTimer();
}

void Binding::sync() {
  for (forms::Object* object : app_.takeChanged()) {
    const forms::Form* form = dynamic_cast<forms::Form*>(object);
    if (!form) {
      if (auto* component = dynamic_cast<forms::Component*>(object)) form = &component->form();
    }
    if (FormWindow* w = form ? window(*form) : nullptr) w->sync(*object);
  }
  // A handler may have hidden the focused button of any window; the check costs next to nothing.
  for (const auto& [form, w] : windows_) w->keepFocusOnView();
}

void Binding::armTimer() {
  const auto due = app_.nextDue();
  // A handler waiting in a modal dialog holds the ticks back; the end of its event re-arms.
  if (!due || app_.ended() || app_.inEvent()) {
    tick_.stop();
    return;
  }
  const auto wait = std::max<std::int64_t>(0, *due - app_.clock().nowMs());
  tick_.start(static_cast<int>(std::min<std::int64_t>(wait, 1 << 30)));
}

void Binding::ended() {
  tick_.stop();
  for (auto& [form, window] : windows_) {
    window->detach();
    window->deleteLater();
  }
  windows_.clear();
  QCoreApplication::exit(0);
}

void Binding::wake() {
  QMetaObject::invokeMethod(
      this,
      [this] {
        app_.processPosted();
        armTimer();
      },
      Qt::QueuedConnection);
}

}  // namespace desktop
