// Starts a program and prints, in microseconds, how long after the start its first window was
// mapped, then its resident memory in kB after a given wait. With --click it then clicks the
// middle of that window and prints how long until the next window was mapped and the resident
// memory the same wait later. The program is ended afterwards; -1 stands for a figure that did
// not come within 10 s.
// Usage: first_map SETTLE_MS [--click] PROGRAM [ARGS...]   (on a display without a window manager)
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace {

constexpr long long kPatienceUs = 10'000'000;

long long nowUs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1000000LL + t.tv_nsec / 1000;
}

long residentKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return -1;
}

// The next window other than `other` mapped on the screen, or None after the patience ran out.
Window nextMap(Display* display, Window other, long long since) {
  pollfd connection{ConnectionNumber(display), POLLIN, 0};
  for (;;) {
    while (XPending(display)) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type != MapNotify || event.xmap.override_redirect) continue;
      if (event.xmap.window == other) continue;
      XWindowAttributes a;
      // Tool windows of a toolkit (1x1 helpers) are not what a player sees.
      if (XGetWindowAttributes(display, event.xmap.window, &a) && a.width >= 100) {
        return event.xmap.window;
      }
    }
    const long long left = since + kPatienceUs - nowUs();
    if (left <= 0 || poll(&connection, 1, static_cast<int>(left / 1000) + 1) < 0) return None;
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  int first = 2;
  const bool click = argc > 2 && std::strcmp(argv[2], "--click") == 0;
  if (click) ++first;
  if (argc <= first) {
    std::fprintf(stderr, "usage: first_map SETTLE_MS [--click] PROGRAM [ARGS...]\n");
    return 2;
  }
  const int settleMs = std::atoi(argv[1]);
  Display* display = XOpenDisplay(nullptr);
  if (!display) return 1;
  int ignored = 0;
  if (click && !XTestQueryExtension(display, &ignored, &ignored, &ignored, &ignored)) return 1;
  // Every window mapped on the screen, before the program can map one.
  const Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False);

  const long long start = nowUs();
  const pid_t pid = fork();
  if (pid == 0) {
    execvp(argv[first], argv + first);
    _exit(127);
  }
  const Window window = nextMap(display, None, start);
  const long long mapped = window ? nowUs() - start : -1;
  usleep(static_cast<useconds_t>(settleMs) * 1000);
  std::printf("%lld %ld", mapped, residentKb(pid));

  if (click) {
    long long next = -1;
    if (window) {
      XWindowAttributes a;
      XGetWindowAttributes(display, window, &a);
      int x = 0, y = 0;
      Window child;
      XTranslateCoordinates(display, window, root, a.width / 2, a.height / 2, &x, &y, &child);
      XTestFakeMotionEvent(display, -1, x, y, 0);
      XSync(display, False);
      while (XPending(display)) {  // what came before the click is not its answer
        XEvent event;
        XNextEvent(display, &event);
      }
      const long long clicked = nowUs();
      XTestFakeButtonEvent(display, 1, True, 0);
      XTestFakeButtonEvent(display, 1, False, 0);
      XFlush(display);
      if (nextMap(display, window, clicked)) next = nowUs() - clicked;
      usleep(static_cast<useconds_t>(settleMs) * 1000);
    }
    std::printf(" %lld %ld", next, residentKb(pid));
  }
  std::printf("\n");
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
  return 0;
}
