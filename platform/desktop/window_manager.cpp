#include "platform/desktop/window_manager.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>

#ifdef TWENTYONE_WITH_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>
#elif defined(Q_OS_WIN)
#include <windows.h>
#endif

namespace desktop {

bool onX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

bool onWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

void endAtOnce(int status) {
  std::fflush(nullptr);
  std::_Exit(status);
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

template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

// The frame in device pixels: the extents the manager announces, else the window it reparented
// the client into.
std::optional<QMargins> nativeFrame(xcb_connection_t* x, xcb_window_t client) {
  static const xcb_atom_t extents = atom(x, "_NET_FRAME_EXTENTS");
  if (extents != XCB_ATOM_NONE) {
    Owned<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(x, xcb_get_property(x, 0, client, extents, XCB_ATOM_CARDINAL, 0, 4),
                               nullptr),
        &std::free);
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply.get()) == 16) {
      const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
      return QMargins(static_cast<int>(v[0]), static_cast<int>(v[2]), static_cast<int>(v[1]),
                      static_cast<int>(v[3]));
    }
  }
  xcb_window_t frame = client, root = XCB_WINDOW_NONE;
  for (;;) {
    Owned<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(x, xcb_query_tree(x, frame), nullptr),
                                       &std::free);
    if (!tree) return std::nullopt;
    root = tree->root;
    if (tree->parent == root || tree->parent == XCB_WINDOW_NONE) break;
    frame = tree->parent;
  }
  if (frame == client) return QMargins();
  Owned<xcb_get_geometry_reply_t> outer(
      xcb_get_geometry_reply(x, xcb_get_geometry(x, frame), nullptr), &std::free);
  Owned<xcb_get_geometry_reply_t> inner(
      xcb_get_geometry_reply(x, xcb_get_geometry(x, client), nullptr), &std::free);
  Owned<xcb_translate_coordinates_reply_t> at(
      xcb_translate_coordinates_reply(x, xcb_translate_coordinates(x, client, root, 0, 0), nullptr),
      &std::free);
  if (!outer || !inner || !at) return std::nullopt;
  // The frame's place is its outer corner, its own X border included; its size leaves it out.
  const int border = outer->border_width;
  const int left = at->dst_x - outer->x, top = at->dst_y - outer->y;
  const int right = outer->width + 2 * border - inner->width - left;
  const int bottom = outer->height + 2 * border - inner->height - top;
  // Not a frame round the client (a virtual root, say): nothing to go by.
  if (std::min({left, top, right, bottom}) < 0) return std::nullopt;
  return QMargins(left, top, right, bottom);
}

}  // namespace
#endif

QMargins frameMargins(QWidget& window) {
#ifdef TWENTYONE_WITH_XCB
  if (xcb_connection_t* x = connection(); x && window.testAttribute(Qt::WA_WState_Created)) {
    if (const auto native = nativeFrame(x, static_cast<xcb_window_t>(window.winId()))) {
      const qreal ratio = window.devicePixelRatioF();
      return QMargins(qRound(native->left() / ratio), qRound(native->top() / ratio),
                      qRound(native->right() / ratio), qRound(native->bottom() / ratio));
    }
  }
#endif
  return window.windowHandle() ? window.windowHandle()->frameMargins() : QMargins();
}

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
