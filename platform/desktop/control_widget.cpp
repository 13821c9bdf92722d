/*
 * Draws a picture or shape control as one widget, choosing what to draw by the control's dynamic
 * type. Left clicks and pointer moves go to the runtime through the binding. Each handler does
 * nothing while control_ is null.
 */
#include "platform/desktop/control_widget.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/desktop/binding.h"
#include "platform/desktop/pictures.h"
#include "platform/desktop/twips.h"
#include "platform/forms/application.h"
#include "platform/forms/picture.h"
#include "platform/forms/shape.h"

namespace desktop {

ControlWidget::ControlWidget(Binding& binding, forms::Control& control, QWidget* parent)
    : QWidget(parent), binding_(binding), control_(&control) {
  // Tracking delivers pointer moves with no button held.
  setMouseTracking(true);
  setAttribute(Qt::WA_NoSystemBackground);
}

void ControlWidget::paintEvent(QPaintEvent*) {
  if (!control_) return;
  QPainter painter(this);
  // A control that is neither a picture nor a shape paints nothing.
  if (auto* picture = dynamic_cast<forms::Picture*>(control_)) {
    // A border takes a 1-pixel inset on every side, and the outline is drawn inside the widget's
    // edge.
    const int inset = picture->Border() ? 1 : 0;
    if (!picture->Image().empty()) {
      const QPixmap& pixmap = Pictures::instance().pixmap(picture->Image());
      if (picture->Stretch()) {
        painter.drawPixmap(rect().adjusted(inset, inset, -inset, -inset), pixmap);
      } else {
        painter.drawPixmap(inset, inset, pixmap);
      }
    }
    if (inset) {
      painter.setPen(Qt::black);
      painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
  } else if (auto* shape = dynamic_cast<forms::Shape*>(control_)) {
    // The circle is sized by the shorter edge, centred, and inset by half the pen width so the
    // stroke stays within the widget.
    painter.setRenderHint(QPainter::Antialiasing);
    const int w = shape->BorderWidth();
    painter.setPen(QPen(toQColor(shape->BorderColor(), palette()), w));
    painter.setBrush(shape->Filled() ? QBrush(toQColor(shape->FillColor(), palette()))
                                     : Qt::NoBrush);
    const int side = std::min(width(), height());
    QRectF circle((width() - side) / 2.0, (height() - side) / 2.0, side, side);
    painter.drawEllipse(circle.adjusted(w / 2.0, w / 2.0, -w / 2.0, -w / 2.0));
  }
}

void ControlWidget::mousePressEvent(QMouseEvent* event) {
  // Only a left press arms a click.
  pressed_ = event->button() == Qt::LeftButton;
}

void ControlWidget::mouseReleaseEvent(QMouseEvent* event) {
  // Both press and release must be left-button, and the release must fall inside the widget, so
  // dragging off cancels the click.
  const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->pos());
  pressed_ = false;
  if (click && control_) binding_.app().click(*control_);
}

void ControlWidget::mouseMoveEvent(QMouseEvent*) {
  // Moves reach the runtime only while the control's MouseMove is set.
  if (control_ && control_->MouseMove) binding_.app().moveOver(*control_);
}

}  // namespace desktop
