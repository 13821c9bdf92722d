/*
 * Draws a window's caption row: a bold caption beside the icon, on a band slightly darker than the
 * window, with a rule along its foot. An optional close button is kept at the right by a stretch.
 * A left press hands the move to the windowing system, and the painted caption stops short of the
 * button's reserved width.
 */
#include "platform/desktop/caption_bar.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolButton>
#include <QWindow>
#include <algorithm>

namespace desktop {

namespace {

constexpr int kMargin = 6;

int iconSide(const QWidget& bar) { return bar.style()->pixelMetric(QStyle::PM_SmallIconSize); }

}  // namespace

CaptionBar::CaptionBar(QWidget& window, bool closeButton) : QWidget(&window) {
  auto* layout = new QHBoxLayout(this);
  // The 3-pixel right margin matches the 3 added to the button's width below, and the text area
  // leaves that whole width free.
  layout->setContentsMargins(kMargin, 3, 3, 3);
  layout->addStretch(1);
  if (closeButton) {
    auto* close = new QToolButton(this);
    close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    close->setAutoRaise(true);
    close->setFocusPolicy(Qt::NoFocus);
    connect(close, &QToolButton::clicked, &window, &QWidget::close);
    layout->addWidget(close);
    buttonWidth_ = close->sizeHint().width() + 3;
  }
  QFont bold = font();
  bold.setBold(true);
  setFont(bold);
  // The height fits the taller of icon and bold text, plus 8 pixels: a 16-pixel icon beside
  // 17-pixel text gives 25.
  setFixedHeight(std::max(iconSide(*this), fontMetrics().height()) + 8);
}

void CaptionBar::setCaption(const QString& caption, const QIcon& icon) {
  caption_ = caption;
  icon_ = icon;
  update();
}

void CaptionBar::mousePressEvent(QMouseEvent* event) {
  // The compositor moves the window; the program may not place it.
  if (event->button() == Qt::LeftButton && window()->windowHandle()) {
    window()->windowHandle()->startSystemMove();
  }
}

void CaptionBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // darker(108) gives a colour about 8% darker than the window's own.
  painter.fillRect(rect(), palette().color(QPalette::Window).darker(108));
  painter.setPen(palette().color(QPalette::Mid));
  painter.drawLine(rect().bottomLeft(), rect().bottomRight());
  int left = kMargin;
  const int side = iconSide(*this);
  if (!icon_.isNull()) {
    icon_.paint(&painter, QRect(left, (height() - side) / 2, side, side));
    left += side + kMargin;
  }
  // Blanks and all, as the caption is written.
  painter.setPen(palette().color(QPalette::WindowText));
  // With a 300-pixel bar, a 16-pixel icon and a 27-pixel button, the text starts at 28 and gets
  // 300 − 28 − 27 − 6 = 239 pixels.
  painter.drawText(QRect(left, 0, width() - left - buttonWidth_ - kMargin, height()),
                   Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, caption_);
}

}  // namespace desktop
