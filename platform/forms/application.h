#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/clock.h"
#include "platform/forms/required.h"
#include "platform/forms/services.h"

namespace forms {

class Control;
class Form;
class MenuItem;
class Object;
class Observer;
class Timer;

// The forms runtime: windows by name, one event queue, timers on an injectable clock, and the
// program's own window activation. Every handler runs to its end before the next event.
class Application {
 public:
  using Factory = std::function<std::unique_ptr<Form>(Application&)>;
  using Trace = std::function<void(const std::string& who, const std::string& what)>;

  Application(Clock& clock, Services& services);
  ~Application();

  Clock& clock() const { return clock_; }
  Services& services() const { return services_; }

  void registerForm(std::string name, Factory factory);

  // Window operations, with their usual meaning: loading a loaded window and unloading a window
  // that is not loaded do nothing, showing loads first. A window may unload itself inside its
  // own handler: it is destroyed only after the event returns.
  Form& load(std::string_view name);
  void show(std::string_view name);
  void hide(std::string_view name);
  void unload(std::string_view name);
  Form* find(std::string_view name) const;
  template <class T>
  T* find(std::string_view name) const {
    return dynamic_cast<T*>(find(name));
  }
  // The same by a window's class, for the windows that declare their name as kName.
  template <class F>
  F& load() {
    return required(dynamic_cast<F*>(&load(F::kName)), "form of its class", F::kName);
  }
  template <class F>
  void show() {
    show(F::kName);
  }
  template <class F>
  void hide() {
    hide(F::kName);
  }
  template <class F>
  void unload() {
    unload(F::kName);
  }
  template <class F>
  F* find() const {
    return dynamic_cast<F*>(find(F::kName));
  }
  std::vector<Form*> loadedForms() const;
  Form* activeForm() const { return active_; }

  // Ends the program at once: no further event is delivered, and every window goes once the
  // handler has returned (which it does right after).
  void end();
  // Destroys every window without raising events: the program's last step, before what the
  // windows use (media, engine) goes.
  void unloadAll();
  bool ended() const { return ended_; }
  // True while a handler runs, also when it waits in a modal dialog.
  bool inEvent() const { return depth_ > 0; }

  // Events in. Each runs now, or after the event in progress when one is running. Input on a
  // control or menu does nothing unless the player could reach it when the event runs.
  void dispatch(std::function<void()> handler);
  void click(Control& control);
  void moveOver(Control& control);
  void clickMenu(MenuItem& item);
  // Enter or Space in a window: its keyboard click, if it has one and is still on screen.
  void pressKey(Form& form);
  // The player moved to this window of the program (the desktop reports it).
  void activatedByPlayer(Form& form);
  // Runs the ticks that are due at the clock's time, earliest first.
  void runDueTimers();
  std::optional<std::int64_t> nextDue() const;
  // Any thread: queue an event; the observer is woken to run processPosted on the UI thread.
  void post(std::function<void()> event);
  void processPosted();

  void setObserver(Observer* observer) { observer_ = observer; }
  // Tests see what was sent to devices through this.
  void setTrace(Trace trace) { trace_ = std::move(trace); }
  void trace(const std::string& who, const std::string& what) const {
    if (trace_) trace_(who, what);
  }

  // Change tracking for the desktop binding.
  void markChanged(Object* o) { changed_.push_back(o); }
  void forgetChanged(Object* o);
  std::vector<Object*> takeChanged();

  // Timer bookkeeping.
  void addTimer(Timer* t) { timers_.push_back(t); }
  void removeTimer(Timer* t);

 private:
  void runEvent(const std::function<void()>& handler);
  void drain();
  void settleActivation();
  Form* loadedBySerial(std::uint64_t serial) const;
  Form& loadNow(std::string_view name);
  void showNow(std::string_view name);
  void hideNow(std::string_view name);
  void unloadNow(std::string_view name);
  template <class F>
  void asEvent(F&& f);
  template <class Target>
  void input(Target& target, std::function<void()> Target::*handler);

  Clock& clock_;
  Services& services_;
  Observer* observer_ = nullptr;
  Trace trace_;
  std::map<std::string, Factory, std::less<>> factories_;
  std::vector<std::unique_ptr<Form>> loaded_;
  std::vector<std::unique_ptr<Form>> unloaded_;  // destroyed after the current event
  std::vector<Form*> recent_;                    // most recently active first
  Form* active_ = nullptr;
  Form* wanted_ = nullptr;
  bool ended_ = false;
  int depth_ = 0;
  std::uint64_t nextSerial_ = 1;
  std::deque<std::function<void()>> queue_;
  std::mutex postedMutex_;
  std::deque<std::function<void()>> posted_;
  std::vector<Timer*> timers_;
  std::vector<Object*> changed_;
};

}  // namespace forms
