#pragma once

namespace forms {

class Application;

// Anything whose properties the desktop mirrors: a form or one of its components. A changed
// property marks the object once; the desktop binding syncs the marked objects after each event.
class Object {
 public:
  explicit Object(Application& app) : app_(app) {}
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  Application& app() const { return app_; }
  bool pendingSync() const { return pendingSync_; }
  void clearPendingSync() { pendingSync_ = false; }

  // Called by every property after its value changed.
  virtual void changed();

 private:
  Application& app_;
  bool pendingSync_ = false;
};

}  // namespace forms
