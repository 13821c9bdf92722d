/*
 * Runs the forms runtime's single event loop, through which window operations, input, timers and
 * posted events all pass. runEvent counts nesting depth, so anything arriving mid-handler waits in
 * queue_ until drained. When the outermost event returns, runEvent tears down an ended program,
 * settles the active window and destroys forms unloaded meanwhile. Queued closures hold a form's
 * serial and look it up again rather than keep a pointer.
 */
#include "platform/forms/application.h"

#include <algorithm>

#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "platform/forms/menu_item.h"
#include "platform/forms/observer.h"
#include "platform/forms/required.h"
#include "platform/forms/timer.h"

namespace forms {

Application::Application(Clock& clock, Services& services) : clock_(clock), services_(services) {}

Application::~Application() {
  // Forms go before the runtime they point back to.
  loaded_.clear();
  unloaded_.clear();
}

void Application::registerForm(std::string name, Factory factory) {
  factories_[std::move(name)] = std::move(factory);
}

// Window operations called from outside any handler (start-up, tests) run as an event of their
// own, so activation settles and unloaded windows go away as they would inside one.
template <class F>
void Application::asEvent(F&& f) {
  // Inside a handler the operation joins the running event instead of starting one.
  if (depth_ > 0) {
    f();
    return;
  }
  if (ended_) return;
  runEvent(std::forward<F>(f));
  drain();
}

Form& Application::load(std::string_view name) {
  Form* form = nullptr;
  asEvent([&] { form = &loadNow(name); });
  // When asEvent skipped the lambda after end(), find gives whatever is still loaded under that
  // name.
  if (!form) form = find(name);
  return required(form, "loaded form", name);
}

void Application::show(std::string_view name) {
  asEvent([&] { showNow(name); });
}

void Application::hide(std::string_view name) {
  asEvent([&] { hideNow(name); });
}

void Application::unload(std::string_view name) {
  asEvent([&] { unloadNow(name); });
}

Form& Application::loadNow(std::string_view name) {
  if (Form* form = find(name)) return *form;
  auto factory = factories_.find(name);
  if (factory == factories_.end()) missing("form", name);
  loaded_.push_back(factory->second(*this));
  Form& form = *loaded_.back();
  // Serials start at 1 and only grow, so a window loaded again under the same name gets a new
  // serial, and closures queued for the old one find nothing.
  form.serial_ = nextSerial_++;
  form.Form_Load();
  return form;
}

void Application::showNow(std::string_view name) {
  Form& form = loadNow(name);
  // Form_Load may have ended the program or unloaded this window; then it is not shown.
  if (ended_ || !loadedBySerial(form.serial_)) return;
  form.visible_ = true;
  if (observer_) observer_->formShown(form);
  wanted_ = &form;
}

void Application::hideNow(std::string_view name) {
  Form* form = find(name);
  if (!form || !form->visible_) return;
  form->visible_ = false;
  if (observer_) observer_->formHidden(*form);
  if (wanted_ == form) wanted_ = nullptr;
}

void Application::unloadNow(std::string_view name) {
  Form* form = find(name);
  // The flag keeps a Form_Unload that unloads its own window from running twice.
  if (!form || form->unloading_) return;
  form->unloading_ = true;
  form->Form_Unload();
  auto it = std::find_if(loaded_.begin(), loaded_.end(),
                         [form](const auto& f) { return f.get() == form; });
  if (it == loaded_.end()) return;
  // Kept in unloaded_ until the outer event ends, so the handler that asked for the unload can go
  // on using the form.
  unloaded_.push_back(std::move(*it));
  loaded_.erase(it);
  form->visible_ = false;
  std::erase(recent_, form);
  // An unloaded window is not deactivated; the program's next window takes over afterwards.
  if (active_ == form) active_ = nullptr;
  if (wanted_ == form) wanted_ = nullptr;
  if (observer_) observer_->formUnloaded(*form);
}

Form* Application::find(std::string_view name) const {
  for (const auto& f : loaded_) {
    if (f->name() == name) return f.get();
  }
  return nullptr;
}

Form* Application::loadedBySerial(std::uint64_t serial) const {
  for (const auto& f : loaded_) {
    if (f->serial_ == serial) return f.get();
  }
  return nullptr;
}

std::vector<Form*> Application::loadedForms() const {
  std::vector<Form*> forms;
  for (const auto& f : loaded_) forms.push_back(f.get());
  return forms;
}

void Application::end() {
  if (ended_) return;
  ended_ = true;
  queue_.clear();
  if (observer_) observer_->ended();
}

void Application::unloadAll() {
  while (!loaded_.empty()) {
    std::unique_ptr<Form> form = std::move(loaded_.back());
    loaded_.pop_back();
    if (observer_) observer_->formUnloaded(*form);
    unloaded_.push_back(std::move(form));
  }
  recent_.clear();
  active_ = wanted_ = nullptr;
  if (depth_ == 0) unloaded_.clear();
}

void Application::dispatch(std::function<void()> handler) {
  if (ended_) return;
  // Once ended, new events are dropped; inside a handler they wait in queue_.
  if (depth_ > 0) {
    queue_.push_back(std::move(handler));
    return;
  }
  runEvent(handler);
  drain();
}

namespace {

bool reachable(const Control& control) { return control.reachable(); }
// Menu items are never hidden or disabled; the menu bar goes with its window.
bool reachable(const MenuItem& item) { return item.form().visible(); }

}  // namespace

// Input arrives through the desktop, whose widgets may lag behind the runtime or take keys the
// player could not aim at (a hidden button keeping the focus). Whatever the toolkit delivers,
// only what the player can see and use acts, judged when the event runs.
template <class Target>
void Application::input(Target& target, std::function<void()> Target::*handler) {
  // The serial is taken now: if the window is unloaded and loaded again before the event runs, the
  // new one has another serial and the input is dropped.
  dispatch([this, &target, handler, serial = target.form().serial_] {
    // The form's serial first: the target lives as long as its form does.
    if (!loadedBySerial(serial) || !reachable(target)) return;
    if (target.*handler) (target.*handler)();
  });
}

void Application::click(Control& control) { input(control, &Control::Click); }

void Application::moveOver(Control& control) { input(control, &Control::MouseMove); }

void Application::clickMenu(MenuItem& item) { input(item, &MenuItem::Click); }

void Application::pressKey(Form& form) {
  if (form.keyboardClick_) input(*form.keyboardClick_, &Control::Click);
}

void Application::activatedByPlayer(Form& form) {
  dispatch([this, serial = form.serial_] {
    Form* f = loadedBySerial(serial);
    // A window hidden by the time this runs is not asked for.
    if (f && f->visible_) wanted_ = f;
  });
}

void Application::runEvent(const std::function<void()>& handler) {
  ++depth_;
  handler();
  --depth_;
  if (depth_ > 0) return;
  // A program ended during the handler loses all its windows here, so nothing is left to activate.
  if (ended_) unloadAll();
  settleActivation();
  // Forms unloaded during the event are destroyed here, after every handler that may hold them has
  // returned.
  unloaded_.clear();
  if (observer_ && !ended_) observer_->eventDone();
}

void Application::drain() {
  // Each queued event runs as an outermost event of its own and may queue more, such as the
  // Activate and Deactivate events settleActivation adds.
  while (!ended_ && !queue_.empty()) {
    auto next = std::move(queue_.front());
    queue_.pop_front();
    runEvent(next);
  }
}

void Application::settleActivation() {
  if (ended_) return;
  // The wanted window if visible, else the active one if still visible, else the most recent
  // visible one. E.g. recent_ [A, B], A hidden, nothing wanted: B becomes active and moves to the
  // front; A's Deactivate then B's Activate are queued.
  Form* target = wanted_;
  if (target && !target->visible_) target = nullptr;
  if (!target && active_ && active_->visible_) target = active_;
  if (!target) {
    for (Form* f : recent_) {
      if (f->visible_) {
        target = f;
        break;
      }
    }
  }
  wanted_ = target;
  if (target == active_) return;

  Form* old = active_;
  active_ = target;
  if (target) {
    std::erase(recent_, target);
    recent_.insert(recent_.begin(), target);
  }
  if (old) {
    queue_.push_back([this, serial = old->serial_] {
      if (Form* f = loadedBySerial(serial)) f->Form_Deactivate();
    });
  }
  if (target) {
    queue_.push_back([this, serial = target->serial_] {
      Form* f = loadedBySerial(serial);
      // Skipped if another window became active before this event ran.
      if (f && f == active_) f->Form_Activate();
    });
  }
}

void Application::runDueTimers() {
  if (ended_ || depth_ > 0) return;
  for (;;) {
    const std::int64_t now = clock_.nowMs();
    Timer* next = nullptr;
    for (Timer* t : timers_) {
      if (t->due_ && *t->due_ <= now && (!next || *t->due_ < *next->due_)) next = t;
    }
    if (!next || ended_) return;
    // A late tick does not bring a burst of catch-up ticks behind it.
    std::int64_t following = *next->due_ + next->scheduledInterval_;
    // E.g. interval 100, due 1000: at now 1050 the next is 1100; at now 1250 that is past, so it
    // becomes 1350.
    if (following <= now) following = now + next->scheduledInterval_;
    // Set before the tick runs, so nothing the Tick handler does to due_ is overwritten
    // afterwards.
    next->due_ = following;
    runEvent([next] {
      if (next->Tick) next->Tick();
    });
    drain();
  }
}

std::optional<std::int64_t> Application::nextDue() const {
  std::optional<std::int64_t> earliest;
  for (const Timer* t : timers_) {
    if (t->due_ && (!earliest || *t->due_ < *earliest)) earliest = t->due_;
  }
  return earliest;
}

void Application::post(std::function<void()> event) {
  {
    std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(event));
  }
  if (observer_) observer_->wake();
}

void Application::processPosted() {
  std::deque<std::function<void()>> events;
  {
    std::lock_guard lock(postedMutex_);
    // The whole batch is taken under the lock at once; events posted while it runs wait for the
    // next call.
    events.swap(posted_);
  }
  for (auto& e : events) dispatch(std::move(e));
}

// Removes every entry of the object, as markChanged adds without checking.
void Application::forgetChanged(Object* o) { std::erase(changed_, o); }

std::vector<Object*> Application::takeChanged() {
  std::vector<Object*> changed;
  changed.swap(changed_);
  for (Object* o : changed) o->clearPendingSync();
  return changed;
}

void Application::removeTimer(Timer* t) { std::erase(timers_, t); }

}  // namespace forms
