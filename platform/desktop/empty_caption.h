#pragma once

class QWidget;

namespace desktop {

// Qt names a top-level window with an empty caption after the program, so the window manager
// and a taskbar would show "Twenty-One" for a window that has no caption. This hands the
// window manager (or Windows) the empty name instead. Call it whenever the native window may have
// been made or its title set again; it does nothing for a window with a caption, nor off X11
// and Windows.
void keepCaptionEmpty(QWidget& window);

}  // namespace desktop
