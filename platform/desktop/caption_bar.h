#pragma once

#include <QIcon>
#include <QString>
#include <QWidget>

namespace desktop {

// The title bar of a window on a Wayland compositor, drawn by the game: Qt's own there always
// offers minimise and maximise, which a fixed-size window cannot honour (a maximised table is a
// protocol error that ends the game) and which leave a window without a taskbar entry beyond
// the player's reach. This one shows the icon and the whole caption, moves the window when
// dragged, and has a close button only where the window has one. Its icon and caption are
// painted, not labels: the window's own name already tells them to a screen reader.
class CaptionBar final : public QWidget {
 public:
  CaptionBar(QWidget& window, bool closeButton);
  void setCaption(const QString& caption, const QIcon& icon);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QString caption_;
  QIcon icon_;
  int buttonWidth_ = 0;
};

}  // namespace desktop
