#include "platform/desktop/form_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

#include "platform/desktop/binding.h"
#include "platform/desktop/control_widget.h"
#include "platform/desktop/empty_caption.h"
#include "platform/desktop/fonts.h"
#include "platform/desktop/pictures.h"
#include "platform/desktop/twips.h"
#include "platform/forms/application.h"
#include "platform/forms/button.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/menu_item.h"
#include "platform/forms/picture.h"
#include "platform/forms/shape.h"
#include "platform/forms/status_bar.h"

namespace desktop {

namespace {

QString text(const std::string& s) { return QString::fromStdString(s); }

// A menu caption is shown as written; an ampersand is not a mnemonic here.
QString menuText(const std::string& s) { return text(s).replace('&', QLatin1String("&&")); }

QCursor pointer(forms::Pointer kind, const std::string& icon) {
  switch (kind) {
    case forms::Pointer::Hourglass:
      return QCursor(Qt::WaitCursor);
    case forms::Pointer::Custom:
      return Pictures::instance().cursor(icon);
    case forms::Pointer::Default:
      break;
  }
  return QCursor(Qt::ArrowCursor);
}

}  // namespace

FormWindow::FormWindow(Binding& binding, forms::Form& form)
    : QWidget(nullptr), binding_(binding), form_(&form) {
  setAttribute(Qt::WA_DeleteOnClose, false);
  build();
}

FormWindow::~FormWindow() = default;

QWidget* FormWindow::widget(const forms::Control& control) const {
  auto it = widgets_.find(&control);
  return it == widgets_.end() ? nullptr : it->second;
}

Qt::WindowFlags FormWindow::flags() const {
  Qt::WindowFlags f = form_->ShowInTaskbar() ? Qt::Window : Qt::Tool;
  switch (form_->Border()) {
    case forms::BorderStyle::None:
      f |= Qt::FramelessWindowHint;
      break;
    case forms::BorderStyle::FixedSingle:
    case forms::BorderStyle::FixedDialog:
      f |= Qt::CustomizeWindowHint;
      // Without a caption and control box the window shows no title bar, only its border.
      if (!form_->Caption().empty() || form_->ControlBox()) f |= Qt::WindowTitleHint;
      if (form_->ControlBox()) f |= Qt::WindowCloseButtonHint;
      break;
  }
  return f;
}

void FormWindow::build() {
  setWindowFlags(flags());
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  if (!form_->menu().empty()) {
    menuBar_ = new QMenuBar(this);
    for (forms::MenuItem* item : form_->menu()) buildMenu(*item, nullptr);
    layout->setMenuBar(menuBar_);
  }
  client_ = new QWidget(this);
  client_->setAutoFillBackground(true);
  layout->addWidget(client_);

  for (forms::Control* control : form_->stackingOrder()) {
    QWidget* w = nullptr;
    if (auto* label = dynamic_cast<forms::Label*>(control)) {
      auto* l = new QLabel(client_);
      l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
      l->setAttribute(Qt::WA_TranslucentBackground);
      w = l;
      (void)label;
    } else if (auto* button = dynamic_cast<forms::Button*>(control)) {
      auto* b = new QPushButton(client_);
      b->setAutoDefault(false);
      QObject::connect(b, &QPushButton::clicked, b, [this, button] {
        if (form_) binding_.app().click(*button);
      });
      w = b;
    } else if (dynamic_cast<forms::StatusBar*>(control)) {
      auto* bar = new QStatusBar(client_);
      bar->setSizeGripEnabled(false);
      bar->setAutoFillBackground(true);
      QPalette palette = bar->palette();  // the desktop's colour, not the form's background
      palette.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
      bar->setPalette(palette);
      bar->addWidget(new QLabel(bar), 1);
      w = bar;
    } else {
      w = new ControlWidget(binding_, *control, client_);
    }
    widgets_[control] = w;
    applyControl(*control);
  }
  applyTabOrder();
  applyForm();
}

void FormWindow::buildMenu(forms::MenuItem& item, QMenu* into) {
  QAction* action = nullptr;
  if (!item.items().empty()) {
    QMenu* menu = into ? into->addMenu(menuText(item.Caption()))
                       : menuBar_->addMenu(menuText(item.Caption()));
    for (forms::MenuItem* child : item.items()) buildMenu(*child, menu);
    action = menu->menuAction();
  } else {
    action = into ? into->addAction(menuText(item.Caption()))
                  : menuBar_->addAction(menuText(item.Caption()));
    QObject::connect(action, &QAction::triggered, action, [this, &item] {
      if (form_) binding_.app().clickMenu(item);
    });
  }
  actions_[&item] = action;
}

void FormWindow::applyForm() {
  setWindowTitle(text(form_->Caption()));
  if (!form_->Icon().empty()) setWindowIcon(Pictures::instance().icon(form_->Icon()));
  QPalette palette = client_->palette();
  palette.setColor(QPalette::Window, toQColor(form_->BackColor(), palette));
  client_->setPalette(palette);
  if (form_->State() == forms::WindowState::Maximized) {
    // The whole screen, whatever size the form was given.
    layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    client_->setMinimumSize(0, 0);
    client_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  } else {
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    client_->setFixedSize(px(form_->Width()), px(form_->Height()));
  }
  client_->setCursor(pointer(form_->MousePointer(), form_->MouseIcon()));
  const Qt::WindowFlags wanted = flags();
  if (windowFlags() != wanted) {
    const bool shown = isVisible();
    setWindowFlags(wanted);
    if (shown) show();
  }
  keepCaptionEmpty(*this);
  client_->update();
}

void FormWindow::applyControl(forms::Control& control) {
  QWidget* w = widgets_.at(&control);
  w->setGeometry(px(control.Left()), px(control.Top()), px(control.Width()), px(control.Height()));
  w->setVisible(control.Visible());
  w->setToolTip(text(control.ToolTipText()));
  if (control.MousePointer() != forms::Pointer::Default) {
    w->setCursor(pointer(control.MousePointer(), control.MouseIcon()));
  } else {
    w->unsetCursor();
  }
  if (auto* label = dynamic_cast<forms::Label*>(&control)) {
    auto* l = static_cast<QLabel*>(w);
    l->setText(text(label->Caption()));
    l->setFont(toQFont(label->Font()));
    QPalette palette = l->palette();
    palette.setColor(QPalette::WindowText, toQColor(label->ForeColor(), palette));
    l->setPalette(palette);
  } else if (auto* button = dynamic_cast<forms::Button*>(&control)) {
    auto* b = static_cast<QPushButton*>(w);
    b->setText(text(button->Caption()).replace('&', QLatin1String("&&")));
    b->setFont(toQFont({}));
  } else if (auto* bar = dynamic_cast<forms::StatusBar*>(&control)) {
    auto* label = w->findChild<QLabel*>();
    label->setText(text(bar->SimpleText()));
    label->setFont(toQFont({}));
  } else {
    w->update();
  }
}

void FormWindow::applyMenu(forms::MenuItem& item) {
  auto it = actions_.find(&item);
  if (it != actions_.end()) it->second->setText(menuText(item.Caption()));
}

void FormWindow::applyTabOrder() {
  std::vector<std::pair<int, QWidget*>> buttons;
  for (const auto& [control, w] : widgets_) {
    if (auto* b = dynamic_cast<const forms::Button*>(control))
      buttons.emplace_back(b->TabIndex(), w);
  }
  std::sort(buttons.begin(), buttons.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 1; i < buttons.size(); ++i) {
    QWidget::setTabOrder(buttons[i - 1].second, buttons[i].second);
  }
}

void FormWindow::sync(forms::Object& object) {
  if (!form_) return;
  if (&object == form_) {
    applyForm();
  } else if (auto* control = dynamic_cast<forms::Control*>(&object)) {
    if (widgets_.count(control)) applyControl(*control);
  } else if (auto* item = dynamic_cast<forms::MenuItem*>(&object)) {
    applyMenu(*item);
  }
}

void FormWindow::showForm() {
  if (!form_) return;
  if (form_->State() == forms::WindowState::Maximized) {
    // Placed over the whole screen by hand: window managers may refuse a tool window the
    // full-screen state.
    if (QScreen* screen = QGuiApplication::primaryScreen()) setGeometry(screen->geometry());
  } else {
    if (!placed_) {
      adjustSize();
      if (form_->StartUpPosition() == forms::StartPosition::CenterScreen) {
        centreOnScreen();
        // Once framed, centred again with the frame: title bar and border included.
        winId();
        windowHandle()->installEventFilter(this);
        centreWhenFramed_ = true;
      }
      placed_ = true;
    }
  }
  winId();
  keepCaptionEmpty(*this);  // before the window manager first reads the name
  show();
  // Shown again ("Advantage" once more) a window the player minimised comes back.
  if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
  raise();
  activateWindow();
}

void FormWindow::centreOnScreen() {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
  const QSize outer = size().grownBy(frame);
  // move() places the frame's corner.
  move(area.x() + (area.width() - outer.width()) / 2,
       area.y() + (area.height() - outer.height()) / 2);
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
  if (centreWhenFramed_ && watched == windowHandle() && event->type() == QEvent::Expose &&
      windowHandle()->isExposed()) {
    centreWhenFramed_ = false;
    windowHandle()->removeEventFilter(this);
    if (!windowHandle()->frameMargins().isNull()) centreOnScreen();
  }
  return QWidget::eventFilter(watched, event);
}

void FormWindow::detach() {
  form_ = nullptr;
  for (auto& [control, w] : widgets_) {
    if (auto* painted = dynamic_cast<ControlWidget*>(w)) painted->detach();
  }
  hide();
}

void FormWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && form_) {
    binding_.app().activatedByPlayer(*form_);
  }
  QWidget::changeEvent(event);
}

void FormWindow::closeEvent(QCloseEvent* event) {
  // Only a window with a close button can be closed from the desktop; it unloads its form.
  event->ignore();
  if (form_ && form_->ControlBox()) {
    const std::string name = form_->name();
    binding_.app().unload(name);
  }
}

}  // namespace desktop
