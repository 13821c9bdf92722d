#include "platform/desktop/centring.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "platform/desktop/window_manager.h"

namespace desktop {

namespace {

// Long enough for any manager to have framed and placed a new window; far shorter than a player
// could take to drag it.
constexpr int kSettleMs = 400;
// A manager that keeps moving the window its own way wins after these.
constexpr int kMaxCorrections = 4;

}  // namespace

Centring::Centring(QWidget& window) : QObject(&window), window_(window) {
  window.installEventFilter(this);
  settled_.setSingleShot(true);
  settled_.setInterval(kSettleMs);
  connect(&settled_, &QTimer::timeout, this, [this] {
    correct();  // a frame drawn after the window showed
    settling_ = false;
  });
  connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, [this](QScreen* screen) {
    follow(screen);
    screenChanged();
  });
  follow(QGuiApplication::primaryScreen());
}

void Centring::follow(QScreen* screen) {
  disconnect(geometry_);
  disconnect(area_);
  if (!screen) return;
  geometry_ = connect(screen, &QScreen::geometryChanged, this, [this] { screenChanged(); });
  area_ = connect(screen, &QScreen::availableGeometryChanged, this, [this] { screenChanged(); });
}

void Centring::screenChanged() {
  if (!window_.isVisible()) return;
  corrections_ = 0;
  settling_ = true;
  place();
  settled_.start();
}

std::optional<QPoint> Centring::clientTarget() const {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return std::nullopt;
  QRect area = screen->availableGeometry();
  if (area.isEmpty()) area = screen->geometry();
  if (area.isEmpty()) return std::nullopt;  // no output on: wait for one
  const QMargins frame = frameMargins(window_);
  const QSize outer = window_.size().grownBy(frame);
  const int left = area.x() + std::max(0, (area.width() - outer.width()) / 2);
  const int top = area.y() + std::max(0, (area.height() - outer.height()) / 2);
  return QPoint(left + frame.left(), top + frame.top());
}

void Centring::place() {
  const std::optional<QPoint> target = clientTarget();
  // The client's place, which every manager reads alike; a frame's corner is read in more ways.
  if (target) window_.setGeometry(QRect(*target, window_.size()));
}

void Centring::correct() {
  if (corrections_ >= kMaxCorrections) return;
  const std::optional<QPoint> target = clientTarget();
  if (!target || (window_.geometry().topLeft() - *target).manhattanLength() <= 1) return;
  ++corrections_;
  window_.setGeometry(QRect(*target, window_.size()));
}

bool Centring::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_ && event->type() == QEvent::Show) {
    if (!watchingWindow_ && window_.windowHandle()) {
      window_.windowHandle()->installEventFilter(this);
      watchingWindow_ = true;
    }
    corrections_ = 0;
    settling_ = true;
    settled_.stop();
  } else if (settling_ && watched == window_.windowHandle()) {
    switch (event->type()) {
      case QEvent::Expose:
        if (!window_.windowHandle()->isExposed()) break;
        if (!settled_.isActive()) settled_.start();
        correct();
        break;
      case QEvent::Move:
      case QEvent::Resize:
        if (window_.windowHandle()->isExposed()) correct();
        break;
      default:
        break;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace desktop
