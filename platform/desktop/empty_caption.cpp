/*
 * Clears the native name of a created top-level window that has no caption. On X11 it writes empty
 * _NET_WM_NAME and WM_NAME properties through Qt's XCB connection. On Windows it empties the
 * native window text. The two atoms are looked up once per run and kept in statics.
 */
#include "platform/desktop/empty_caption.h"

#include <QGuiApplication>
#include <QWidget>

#ifdef TWENTYONE_WITH_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#elif defined(Q_OS_WIN)
#include <windows.h>
#endif

namespace desktop {

#ifdef TWENTYONE_WITH_XCB
namespace {

// Waits for the server's reply, and a failed lookup gives XCB_ATOM_NONE. Passing only_if_exists as
// 0 lets the server create an atom it lacks.
xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
  const auto cookie =
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
  const xcb_atom_t found = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(reply);
  return found;
}

}  // namespace
#endif

void keepCaptionEmpty(QWidget& window) {
  // A window with no native window yet has nothing to clear, so the call must be made again once
  // it is created.
  if (!window.windowTitle().isEmpty() || !window.testAttribute(Qt::WA_WState_Created)) return;
#ifdef TWENTYONE_WITH_XCB
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11) return;  // another platform (Wayland, offscreen)
  xcb_connection_t* connection = x11->connection();
  const auto id = static_cast<xcb_window_t>(window.winId());
  static const xcb_atom_t netWmName = atom(connection, "_NET_WM_NAME");
  static const xcb_atom_t utf8 = atom(connection, "UTF8_STRING");
  // If either atom is missing, only the older WM_NAME below is cleared.
  if (netWmName != XCB_ATOM_NONE && utf8 != XCB_ATOM_NONE) {
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, netWmName, utf8, 8, 0, nullptr);
  }
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                      0, nullptr);
  // Sends the requests now rather than at Qt's next flush.
  xcb_flush(connection);
#elif defined(Q_OS_WIN)
  // The title bar, the taskbar and Alt+Tab all read the native window's text.
  SetWindowTextW(reinterpret_cast<HWND>(window.winId()), L"");
#endif
}

}  // namespace desktop
