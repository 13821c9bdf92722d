#include "platform/forms/session_mutex.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace forms {

#ifdef _WIN32
SessionMutex::SessionMutex(const std::wstring& name) {
  HANDLE mutex = CreateMutexW(nullptr, FALSE, (L"Local\\" + name).c_str());
  if (!mutex) {
    // Denied: it exists, so a live process holds it, one that runs with other rights (elevated).
    state_ = GetLastError() == ERROR_ACCESS_DENIED ? State::HeldElsewhere : State::Unavailable;
    return;
  }
  if (GetLastError() == ERROR_ALREADY_EXISTS) {
    CloseHandle(mutex);
    state_ = State::HeldElsewhere;
    return;
  }
  handle_ = mutex;
  state_ = State::Held;
}

SessionMutex::~SessionMutex() {
  if (handle_) CloseHandle(handle_);
}
#else
SessionMutex::SessionMutex(const std::wstring&) {}
SessionMutex::~SessionMutex() = default;
#endif

}  // namespace forms
