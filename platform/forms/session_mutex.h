#pragma once

#include <string>

namespace forms {

// Windows' way of telling a second copy apart: a mutex named in the user's session. Windows frees
// it with the process that made it, so a copy that was killed holds nobody out, and no file can
// be planted or left behind. Elsewhere the name is never held (a lock file serves there).
class SessionMutex {
 public:
  enum class State {
    Held,           // this object holds the name
    HeldElsewhere,  // a live process holds it
    Unavailable,    // the system would not say; the game plays rather than lock the player out
  };

  explicit SessionMutex(const std::wstring& name);
  ~SessionMutex();
  SessionMutex(const SessionMutex&) = delete;
  SessionMutex& operator=(const SessionMutex&) = delete;

  State state() const { return state_; }

 private:
  void* handle_ = nullptr;
  State state_ = State::Unavailable;
};

}  // namespace forms
