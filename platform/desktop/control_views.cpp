/*
 * Builds a Qt widget for each kind of runtime control and carries the control's properties onto
 * it. makeView lets the control choose its view through the visitor. ControlView::apply then sets
 * place, visibility, tooltip, pointer and accessible name, and each kind's applyKind adds what is
 * its own. Labels, buttons and status bars use stock widgets; pictures and shapes are painted by a
 * PaintedWidget that forwards left clicks and pointer moves to the runtime. Every callback checks
 * control_ first, because a detached view's widget can still receive events.
 */
#include "platform/desktop/control_views.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStatusBar>
#include <functional>

#include "platform/desktop/binding.h"
#include "platform/desktop/fonts.h"
#include "platform/desktop/pictures.h"
#include "platform/desktop/twips.h"
#include "platform/forms/application.h"
#include "platform/forms/button.h"
#include "platform/forms/label.h"
#include "platform/forms/picture.h"
#include "platform/forms/shape.h"
#include "platform/forms/status_bar.h"

namespace desktop {

namespace {

class LabelView final : public ControlView {
 public:
  LabelView(Binding& binding, forms::Label& label, QWidget* parent)
      : ControlView(binding, label), label_(new QLabel(parent)) {
    label_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // A translucent background lets the form's own colour show behind the text.
    label_->setAttribute(Qt::WA_TranslucentBackground);
    widget_ = label_;
  }

 private:
  std::string shownText() const override {
    return static_cast<const forms::Label&>(*control_).Caption();
  }
  void applyKind() override {
    auto& label = static_cast<forms::Label&>(*control_);
    label_->setText(toQText(label.Caption()));
    label_->setFont(toQFont(label.Font()));
    QPalette palette = label_->palette();
    palette.setColor(QPalette::WindowText, toQColor(label.ForeColor(), palette));
    label_->setPalette(palette);
  }
  QLabel* label_;
};

// Space presses a button as Qt has it; Enter presses it too, once however long it is held.
class KeyButton final : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
      // Auto-repeats are swallowed, so a held Enter clicks only once.
      if (!event->isAutoRepeat()) click();
      return;
    }
    QPushButton::keyPressEvent(event);
  }
};

class ButtonView final : public ControlView {
 public:
  ButtonView(Binding& binding, forms::Button& button, QWidget* parent)
      : ControlView(binding, button), button_(new KeyButton(parent)), tabIndex_(button.TabIndex()) {
    // Enter is handled by KeyButton itself rather than by the auto-default mechanism.
    button_->setAutoDefault(false);
    // The button is the connection's context, so the connection ends with the widget. control_ is
    // checked because a detached view's button may still be clicked.
    QObject::connect(button_, &QPushButton::clicked, button_, [this] {
      if (control_) binding_.app().click(*control_);
    });
    widget_ = button_;
  }
  int tabIndex() const override { return tabIndex_; }

 private:
  std::string shownText() const override {
    return static_cast<const forms::Button&>(*control_).Caption();
  }
  void applyKind() override {
    auto& button = static_cast<forms::Button&>(*control_);
    // tabIndex() reads this copy, so it keeps answering after detach.
    tabIndex_ = button.TabIndex();
    // An ampersand is shown as written, not as a mnemonic.
    button_->setText(toQText(button.Caption()).replace('&', QLatin1String("&&")));
    button_->setFont(toQFont({}));
  }
  QPushButton* button_;
  int tabIndex_;
};

class StatusBarView final : public ControlView {
 public:
  StatusBarView(Binding& binding, forms::StatusBar& bar, QWidget* parent)
      : ControlView(binding, bar), bar_(new QStatusBar(parent)), text_(new QLabel(bar_)) {
    // The form is a fixed size, so the bar gets no size grip.
    bar_->setSizeGripEnabled(false);
    bar_->setAutoFillBackground(true);
    QPalette palette = bar_->palette();  // the desktop's colour, not the form's background
    palette.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
    bar_->setPalette(palette);
    // Stretch 1 lets the label take the bar's whole width.
    bar_->addWidget(text_, 1);
    widget_ = bar_;
  }

 private:
  void applyKind() override {
    text_->setText(toQText(static_cast<forms::StatusBar&>(*control_).SimpleText()));
    text_->setFont(toQFont({}));
  }
  QStatusBar* bar_;
  QLabel* text_;
};

// A control the binding draws itself (a picture or a shape); it passes clicks and pointer moves
// to the runtime. Screen readers take it for a picture rather than an empty panel.
class PaintedWidget final : public QWidget {
 public:
  PaintedWidget(QWidget* parent, std::function<void(QPainter&)> paint, std::function<void()> click,
                std::function<void()> moveOver)
      : QWidget(parent),
        paint_(std::move(paint)),
        click_(std::move(click)),
        moveOver_(std::move(moveOver)) {
    // Tracking delivers moves with no button held, which the move-over callback needs.
    setMouseTracking(true);
    // Qt paints no background first, so only what paint_ draws appears.
    setAttribute(Qt::WA_NoSystemBackground);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    paint_(painter);
  }
  void mousePressEvent(QMouseEvent* event) override {
    // Only a left press arms a click.
    pressed_ = event->button() == Qt::LeftButton;
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    // The release must also be inside the widget, so pressing and then dragging off cancels the
    // click.
    const bool click =
        pressed_ && event->button() == Qt::LeftButton && rect().contains(event->pos());
    pressed_ = false;
    if (click) click_();
  }
  void mouseMoveEvent(QMouseEvent*) override { moveOver_(); }

 private:
  std::function<void(QPainter&)> paint_;
  std::function<void()> click_, moveOver_;
  bool pressed_ = false;
};

// A picture without a name is a spot nothing on view gives away (only the pointer does, to a
// mouse): a listener hears nothing of it either.
class AccessiblePicture final : public QAccessibleWidget {
 public:
  explicit AccessiblePicture(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Graphic) {}
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    if (widget()->accessibleName().isEmpty()) state.invisible = true;
    return state;
  }
};

QAccessibleInterface* accessiblePicture(const QString&, QObject* object) {
  auto* widget = dynamic_cast<PaintedWidget*>(object);
  // For any other object this returns null, and Qt falls back to its own interfaces.
  return widget ? new AccessiblePicture(widget) : nullptr;
}

class PaintedView : public ControlView {
 protected:
  PaintedView(Binding& binding, forms::Control& control, QWidget* parent)
      : ControlView(binding, control) {
    widget_ = new PaintedWidget(
        parent,
        [this](QPainter& painter) {
          // Each of these callbacks does nothing once the view is detached.
          if (control_) paint(painter, widget_->rect());
        },
        [this] {
          if (control_) binding_.app().click(*control_);
        },
        [this] {
          // Moves reach the runtime only while the control's MouseMove is set.
          if (control_ && control_->MouseMove) binding_.app().moveOver(*control_);
        });
  }
  virtual void paint(QPainter& painter, QRect area) = 0;

 private:
  // This only schedules a repaint; paint reads the control's properties at drawing time.
  void applyKind() override { widget_->update(); }
};

class PictureView final : public PaintedView {
 public:
  PictureView(Binding& binding, forms::Picture& picture, QWidget* parent)
      : PaintedView(binding, picture, parent) {}

 private:
  void paint(QPainter& painter, QRect area) override {
    auto& picture = static_cast<forms::Picture&>(*control_);
    // A border takes one pixel on each side: a stretched image on a 32×32 picture with a border
    // fills 30×30 starting at (1,1).
    const int inset = picture.Border() ? 1 : 0;
    if (!picture.Image().empty()) {
      const qreal ratio = painter.device()->devicePixelRatioF();
      // The pixmap is fetched for the device's pixel ratio.
      const QPixmap& pixmap = Pictures::instance().pixmap(picture.Image(), ratio);
      // Between whole ratios the double-size copy is scaled down; pixel steps would show.
      if (ratio > 1) painter.setRenderHint(QPainter::SmoothPixmapTransform);
      if (picture.Stretch()) {
        painter.drawPixmap(area.adjusted(inset, inset, -inset, -inset), pixmap);
      } else {
        // Unstretched, the image is drawn at its own size and clipped by the widget.
        painter.drawPixmap(inset, inset, pixmap);
      }
    }
    if (inset) {
      painter.setPen(Qt::black);
      // Taking 1 off the far edges keeps the 1-pixel outline inside the widget.
      painter.drawRect(area.adjusted(0, 0, -1, -1));
    }
  }
};

class ShapeView final : public PaintedView {
 public:
  ShapeView(Binding& binding, forms::Shape& shape, QWidget* parent)
      : PaintedView(binding, shape, parent) {}

 private:
  void paint(QPainter& painter, QRect area) override {
    auto& shape = static_cast<forms::Shape&>(*control_);
    painter.setRenderHint(QPainter::Antialiasing);
    const int w = shape.BorderWidth();
    const QPalette& palette = widget_->palette();
    painter.setPen(QPen(toQColor(shape.BorderColor(), palette), w));
    painter.setBrush(shape.Filled() ? QBrush(toQColor(shape.FillColor(), palette)) : Qt::NoBrush);
    // The circle's side is the shorter edge, centred along the longer one. A 100×60 area with
    // BorderWidth 4 gives (20,0,60,60), shrunk by half the pen to (22,2,56,56), so the stroke
    // stays inside.
    const int side = std::min(area.width(), area.height());
    QRectF circle((area.width() - side) / 2.0, (area.height() - side) / 2.0, side, side);
    painter.drawEllipse(circle.adjusted(w / 2.0, w / 2.0, -w / 2.0, -w / 2.0));
  }
};

// The one place that tells the kinds of control apart.
class ViewMaker final : public forms::ControlVisitor {
 public:
  ViewMaker(Binding& binding, QWidget* parent) : binding_(binding), parent_(parent) {}
  // Holds the view for the visited control; makeView moves it out.
  std::unique_ptr<ControlView> made;

  void visit(forms::Label& c) override { made = std::make_unique<LabelView>(binding_, c, parent_); }
  void visit(forms::Button& c) override {
    made = std::make_unique<ButtonView>(binding_, c, parent_);
  }
  void visit(forms::StatusBar& c) override {
    made = std::make_unique<StatusBarView>(binding_, c, parent_);
  }
  void visit(forms::Picture& c) override {
    made = std::make_unique<PictureView>(binding_, c, parent_);
  }
  void visit(forms::Shape& c) override { made = std::make_unique<ShapeView>(binding_, c, parent_); }

 private:
  Binding& binding_;
  QWidget* parent_;
};

}  // namespace

QCursor pointerCursor(forms::Pointer kind, const std::string& icon) {
  switch (kind) {
    case forms::Pointer::Hourglass:
      return QCursor(Qt::WaitCursor);
    case forms::Pointer::Custom:
      // A custom pointer is looked up in Pictures by the icon's name.
      return Pictures::instance().cursor(icon);
    case forms::Pointer::Default:
      break;
  }
  // Default, and any value outside the listed cases, give the arrow.
  return QCursor(Qt::ArrowCursor);
}

void ControlView::apply() {
  // A detached view changes nothing.
  if (!control_) return;
  forms::Control& c = *control_;
  // The control's measures go through px before they reach the widget.
  widget_->setGeometry(px(c.Left()), px(c.Top()), px(c.Width()), px(c.Height()));
  widget_->setVisible(c.Visible());
  widget_->setEnabled(c.Enabled());
  widget_->setToolTip(toQText(c.ToolTipText()));
  if (c.MousePointer() != forms::Pointer::Default) {
    widget_->setCursor(pointerCursor(c.MousePointer(), c.MouseIcon()));
  } else {
    // Unset, the widget shows its parent's cursor.
    widget_->unsetCursor();
  }
  applyKind();
  std::string name = c.Description();
  const std::string shown = shownText();
  // The space goes in only between two non-empty parts: description "Dealer" and caption "Hit"
  // give "Dealer Hit", and a caption alone gives just "Hit".
  if (!name.empty() && !shown.empty()) name += ' ';
  widget_->setAccessibleName(toQText(name + shown));
}

void describePicturesToScreenReaders() { QAccessible::installFactory(accessiblePicture); }

std::unique_ptr<ControlView> makeView(Binding& binding, forms::Control& control, QWidget* parent) {
  ViewMaker maker(binding, parent);
  // accept calls the visit overload for the control's kind, which fills made.
  control.accept(maker);
  return std::move(maker.made);
}

}  // namespace desktop
