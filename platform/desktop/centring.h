#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPoint>
#include <QTimer>
#include <optional>

class QScreen;
class QWidget;

namespace desktop {

// Keeps a top-level window centred on the primary screen's work area, its frame included. The
// place is asked for before the window is mapped, with the frame as far as it is known; once the
// manager has framed and placed it, it is put right (managers read a requested place in different
// ways, and some learn their panels late). A screen that changes size or comes back (an output
// switched off and on again) centres it anew; a screen of no size places nothing. A window larger
// than the work area keeps its top-left corner, and so its title bar, in view.
class Centring final : public QObject {
 public:
  // A child of the window; works on each show from now on.
  explicit Centring(QWidget& window);

  // Moves the window to the centre as now known.
  void place();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::optional<QPoint> clientTarget() const;
  void follow(QScreen* screen);
  void screenChanged();
  void correct();

  QWidget& window_;
  QTimer settled_;  // ends the time in which the manager may still move the new window
  bool settling_ = false;
  bool watchingWindow_ = false;
  int corrections_ = 0;
  QMetaObject::Connection geometry_, area_;
};

}  // namespace desktop
