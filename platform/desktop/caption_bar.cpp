#include "platform/desktop/caption_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolButton>
#include <QWindow>

namespace desktop {

CaptionBar::CaptionBar(QWidget& window, bool closeButton)
    : QWidget(&window), icon_(new QLabel(this)), caption_(new QLabel(this)) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(6, 3, 3, 3);
  layout->setSpacing(6);
  const int side = style()->pixelMetric(QStyle::PM_SmallIconSize);
  icon_->setFixedSize(side, side);
  layout->addWidget(icon_);
  QFont bold = caption_->font();
  bold.setBold(true);
  caption_->setFont(bold);
  // The window's own name says it; the bar is not read twice.
  caption_->setAccessibleName(QString());
  layout->addWidget(caption_, 1);
  if (closeButton) {
    auto* close = new QToolButton(this);
    close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    close->setAutoRaise(true);
    close->setFocusPolicy(Qt::NoFocus);
    close->setAccessibleName(tr("Close"));
    connect(close, &QToolButton::clicked, &window, &QWidget::close);
    layout->addWidget(close);
  }
  setFixedHeight(std::max(side, fontMetrics().height()) + 8);
}

void CaptionBar::setCaption(const QString& caption, const QIcon& icon) {
  caption_->setText(caption);
  const int side = icon_->width();
  icon_->setPixmap(icon.isNull() ? QPixmap() : icon.pixmap(side, side));
}

void CaptionBar::mousePressEvent(QMouseEvent* event) {
  // The compositor moves the window; the program may not place it.
  if (event->button() == Qt::LeftButton && window()->windowHandle()) {
    window()->windowHandle()->startSystemMove();
  }
}

void CaptionBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Window).darker(108));
  painter.setPen(palette().color(QPalette::Mid));
  painter.drawLine(rect().bottomLeft(), rect().bottomRight());
}

}  // namespace desktop
