// The floor under every start figure: one bare Xlib window of the table's size, mapped and
// left to wait for events.
#include <X11/Xlib.h>

int main() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return 1;
  const int screen = DefaultScreen(display);
  const Window window =
      XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, 629, 314, 0,
                          BlackPixel(display, screen), WhitePixel(display, screen));
  XStoreName(display, window, "bare-xlib");
  XSelectInput(display, window, ExposureMask);
  XMapWindow(display, window);
  for (XEvent event;;) XNextEvent(display, &event);
}
