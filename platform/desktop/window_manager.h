#pragma once

#include <QMargins>

class QWidget;

namespace desktop {

// What a window is to the window manager.
struct WindowRole {
  enum class Frame { None, Border, TitleBar };
  Frame frame = Frame::TitleBar;
  bool closeButton = false;
  bool inTaskbar = true;
};

// The X11 platform, where the game says itself how its windows are managed.
bool onX11();
// The Wayland platform: the compositor places every window itself and ignores a position asked
// for, Qt's own title bar there offers what a fixed-size window cannot honour, and Qt's
// disconnection can hang at exit.
bool onWayland();

// The frame the manager has put round a top-level window, as it stands now: on X11 asked of the
// server each time (Qt keeps what it once saw, and a manager may change a frame after mapping
// it), elsewhere as Qt knows it.
QMargins frameMargins(QWidget& window);

// Ends the process with this status without tearing down Qt: what must be closed is closed.
[[noreturn]] void endAtOnce(int status);

// Qt names a top-level window with an empty caption after the program, so the window manager
// and a taskbar would show "Twenty-One" for a window that has no caption. This hands the
// window manager (or Windows) the empty name instead. Call it whenever the native window may have
// been made or its title set again; it does nothing for a window with a caption, nor off X11
// and Windows.
void keepCaptionEmpty(QWidget& window);

// Says the role where Qt's own hints fall short on X11: both fields of the Motif hints, so that
// no manager draws a button the window did not ask for (Qt leaves the decorations out for a title
// bar without buttons), and the taskbar and pager states of a normal window that has no entry
// there. Call it before each show and after every change of the window's flags; it does nothing
// off X11.
void declareRole(QWidget& window, const WindowRole& role);

}  // namespace desktop
