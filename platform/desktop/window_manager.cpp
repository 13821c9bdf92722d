#include "platform/desktop/window_manager.h"

#include <QGuiApplication>
#include <QWidget>

#ifdef TWENTYONE_WITH_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>
#elif defined(Q_OS_WIN)
#include <windows.h>
#endif

namespace desktop {

bool onX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

bool compositorPlacesWindows() {
  return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

#ifdef TWENTYONE_WITH_XCB
namespace {

// The X connection, or none: off X11, and where a platform answers the X11 interface without one
// (the offscreen platform does).
xcb_connection_t* connection() {
  if (!onX11()) return nullptr;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
  const auto cookie =
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
  const xcb_atom_t found = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(reply);
  return found;
}

// The atoms of a window's _NET_WM_STATE, as it stands.
std::vector<xcb_atom_t> states(xcb_connection_t* connection, xcb_window_t window,
                               xcb_atom_t netWmState) {
  const auto cookie = xcb_get_property(connection, 0, window, netWmState, XCB_ATOM_ATOM, 0, 1024);
  xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
  std::vector<xcb_atom_t> found;
  if (reply && reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
    const auto* data = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
    found.assign(data, data + xcb_get_property_value_length(reply) / 4);
  }
  std::free(reply);
  return found;
}

}  // namespace
#endif

void keepCaptionEmpty(QWidget& window) {
  if (!window.windowTitle().isEmpty() || !window.testAttribute(Qt::WA_WState_Created)) return;
#ifdef TWENTYONE_WITH_XCB
  xcb_connection_t* x = connection();
  if (!x) return;
  const auto id = static_cast<xcb_window_t>(window.winId());
  static const xcb_atom_t netWmName = atom(x, "_NET_WM_NAME");
  static const xcb_atom_t utf8 = atom(x, "UTF8_STRING");
  if (netWmName != XCB_ATOM_NONE && utf8 != XCB_ATOM_NONE) {
    xcb_change_property(x, XCB_PROP_MODE_REPLACE, id, netWmName, utf8, 8, 0, nullptr);
  }
  xcb_change_property(x, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0,
                      nullptr);
  xcb_flush(x);
#elif defined(Q_OS_WIN)
  // The title bar, the taskbar and Alt+Tab all read the native window's text.
  SetWindowTextW(reinterpret_cast<HWND>(window.winId()), L"");
#endif
}

void declareRole(QWidget& window, const WindowRole& role) {
#ifdef TWENTYONE_WITH_XCB
  xcb_connection_t* x = connection();
  if (!x || !window.testAttribute(Qt::WA_WState_Created)) return;
  const auto id = static_cast<xcb_window_t>(window.winId());

  // A frameless window keeps Qt's hints: no decorations, and every function, which full screen
  // needs on some managers.
  if (role.frame != WindowRole::Frame::None) {
    enum : std::uint32_t {
      kFunctions = 1,
      kDecorations = 2,
      kMove = 4,
      kClose = 32,
      kBorder = 2,
      kTitle = 8,
    };
    // A border alone is no decoration every manager can draw (KWin adds a title bar to any), so
    // a window without a title bar has none.
    std::uint32_t functions = kMove, decorations = 0;
    if (role.frame == WindowRole::Frame::TitleBar) decorations = kBorder | kTitle;
    if (role.closeButton) functions |= kClose;
    // flags, functions, decorations, input mode, status
    const std::array<std::uint32_t, 5> hints{kFunctions | kDecorations, functions, decorations, 0,
                                             0};
    static const xcb_atom_t motif = atom(x, "_MOTIF_WM_HINTS");
    if (motif != XCB_ATOM_NONE) {
      xcb_change_property(x, XCB_PROP_MODE_REPLACE, id, motif, motif, 32, hints.size(),
                          hints.data());
    }
  }

  // A mapped window's state belongs to the manager; Qt merges what stands here into the state it
  // writes before the window is mapped.
  if (!role.inTaskbar && !window.isVisible()) {
    static const xcb_atom_t netWmState = atom(x, "_NET_WM_STATE");
    static const std::array<xcb_atom_t, 2> skip{atom(x, "_NET_WM_STATE_SKIP_TASKBAR"),
                                                atom(x, "_NET_WM_STATE_SKIP_PAGER")};
    std::vector<xcb_atom_t> now = states(x, id, netWmState);
    for (xcb_atom_t a : skip) {
      if (a != XCB_ATOM_NONE && std::find(now.begin(), now.end(), a) == now.end()) {
        now.push_back(a);
      }
    }
    xcb_change_property(x, XCB_PROP_MODE_REPLACE, id, netWmState, XCB_ATOM_ATOM, 32,
                        static_cast<std::uint32_t>(now.size()), now.data());
  }
  xcb_flush(x);
#else
  (void)window;
  (void)role;
#endif
}

}  // namespace desktop
