#include "platform/desktop/form_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "platform/desktop/binding.h"
#include "platform/desktop/caption_bar.h"
#include "platform/desktop/centring.h"
#include "platform/desktop/control_views.h"
#include "platform/desktop/fonts.h"
#include "platform/desktop/pictures.h"
#include "platform/desktop/twips.h"
#include "platform/desktop/window_manager.h"
#include "platform/forms/application.h"
#include "platform/forms/form.h"
#include "platform/forms/menu_item.h"

namespace desktop {

namespace {

// A menu caption is shown as written; an ampersand is not a mnemonic here.
QString menuText(const std::string& s) { return toQText(s).replace('&', QLatin1String("&&")); }

}  // namespace

FormWindow::FormWindow(Binding& binding, forms::Form& form)
    : QWidget(nullptr), binding_(binding), form_(&form) {
  setAttribute(Qt::WA_DeleteOnClose, false);
  build();
}

FormWindow::~FormWindow() = default;

QWidget* FormWindow::widget(const forms::Control& control) const {
  auto it = views_.find(&control);
  return it == views_.end() ? nullptr : it->second->widget();
}

WindowRole FormWindow::role() const {
  WindowRole role;
  role.inTaskbar = form_->ShowInTaskbar();
  if (form_->Border() == forms::BorderStyle::None) {
    role.frame = WindowRole::Frame::None;
  } else {
    // Without a caption and control box the window shows no title bar, only its border.
    const bool titleBar = !form_->Caption().empty() || form_->ControlBox();
    role.frame = titleBar ? WindowRole::Frame::TitleBar : WindowRole::Frame::Border;
    role.closeButton = form_->ControlBox();
  }
  return role;
}

Qt::WindowFlags FormWindow::flags() const {
  const WindowRole r = role();
  // On X11 every window is a normal one, kept out of the taskbar by its state where it has no
  // entry: GNOME's and Xfce's managers keep a utility window above all normal ones of its
  // program, so the title window could never come over the table.
  Qt::WindowFlags f = r.inTaskbar || onX11() ? Qt::Window : Qt::Tool;
  switch (r.frame) {
    case WindowRole::Frame::None:
      f |= Qt::FramelessWindowHint;
      break;
    case WindowRole::Frame::Border:
      // A Wayland compositor leaves the frame to the program, and Qt's has a title bar.
      f |= onWayland() ? Qt::FramelessWindowHint : Qt::CustomizeWindowHint;
      break;
    case WindowRole::Frame::TitleBar:
      if (onWayland()) {
        f |= Qt::FramelessWindowHint;  // the caption bar is ours
        break;
      }
      f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
      if (r.closeButton) f |= Qt::WindowCloseButtonHint;
      break;
  }
  return f;
}

void FormWindow::build() {
  setWindowFlags(flags());
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  const WindowRole r = role();
  if (onWayland() && r.frame == WindowRole::Frame::TitleBar) {
    captionBar_ = new CaptionBar(*this, r.closeButton);
    layout->addWidget(captionBar_);
  }
  if (!form_->menu().empty()) {
    menuBar_ = new QMenuBar(this);
    for (forms::MenuItem* item : form_->menu()) buildMenu(*item, nullptr);
    if (captionBar_) {
      layout->addWidget(menuBar_);
    } else {
      layout->setMenuBar(menuBar_);
    }
  }
  client_ = new QWidget(this);
  client_->setAutoFillBackground(true);
  layout->addWidget(client_);

  for (forms::Control* control : form_->stackingOrder()) {
    views_[control] = makeView(binding_, *control, client_);
    views_[control]->apply();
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
  setWindowTitle(toQText(form_->Caption()));
  setAccessibleName(
      toQText(form_->Description().empty() ? form_->Caption() : form_->Description()));
  if (!form_->Icon().empty()) setWindowIcon(Pictures::instance().icon(form_->Icon()));
  if (captionBar_) captionBar_->setCaption(windowTitle(), windowIcon());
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
  client_->setCursor(pointerCursor(form_->MousePointer(), form_->MouseIcon()));
  const Qt::WindowFlags wanted = flags();
  if (windowFlags() != wanted) {
    const bool shown = isVisible();
    setWindowFlags(wanted);
    winId();  // a new native window, which the role must reach before it is mapped
    declareRole(*this, role());
    if (shown) show();
  }
  keepCaptionEmpty(*this);
  client_->update();
}

void FormWindow::applyMenu(forms::MenuItem& item) {
  auto it = actions_.find(&item);
  if (it != actions_.end()) it->second->setText(menuText(item.Caption()));
}

void FormWindow::applyTabOrder() {
  std::vector<std::pair<int, QWidget*>> buttons;
  for (const auto& [control, view] : views_) {
    if (view->tabIndex() >= 0) buttons.emplace_back(view->tabIndex(), view->widget());
  }
  std::stable_sort(buttons.begin(), buttons.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  tabOrder_.clear();
  for (const auto& [index, widget] : buttons) tabOrder_.push_back(widget);
  for (std::size_t i = 1; i < tabOrder_.size(); ++i) {
    QWidget::setTabOrder(tabOrder_[i - 1], tabOrder_[i]);
  }
}

void FormWindow::keepFocusOnView() {
  const auto usable = [this](QWidget* w) { return w->isVisibleTo(this) && w->isEnabled(); };
  QWidget* focus = focusWidget();
  if (!focus || focus == this || usable(focus)) return;
  // Qt leaves the focus on a hidden button when no other can take it.
  const auto from = std::find(tabOrder_.begin(), tabOrder_.end(), focus);
  const std::size_t start = from == tabOrder_.end() ? 0 : from - tabOrder_.begin() + 1;
  for (std::size_t i = 0; i < tabOrder_.size(); ++i) {
    QWidget* next = tabOrder_[(start + i) % tabOrder_.size()];
    if (usable(next)) {
      next->setFocus(Qt::TabFocusReason);
      return;
    }
  }
  setFocus(Qt::OtherFocusReason);
}

void FormWindow::sync(forms::Object& object) {
  if (!form_) return;
  if (&object == form_) {
    applyForm();
  } else if (auto* control = dynamic_cast<forms::Control*>(&object)) {
    if (auto it = views_.find(control); it != views_.end()) it->second->apply();
  } else if (auto* item = dynamic_cast<forms::MenuItem*>(&object)) {
    applyMenu(*item);
  }
}

void FormWindow::showForm() {
  if (!form_) return;
  winId();
  if (form_->State() == forms::WindowState::Maximized) {
    // The manager's full-screen state: the whole screen, panels included, on every desktop. The
    // screen's size as well, for a display that has no manager to read the state.
    if (QScreen* screen = QGuiApplication::primaryScreen(); screen && !isVisible()) {
      setGeometry(screen->geometry());
    }
    setWindowState(windowState() | Qt::WindowFullScreen);
  } else if (!placed_) {
    adjustSize();
    if (form_->StartUpPosition() == forms::StartPosition::CenterScreen && !onWayland()) {
      centring_ = new Centring(*this);
      centring_->place();
    }
    placed_ = true;
  }
  keepCaptionEmpty(*this);  // before the window manager first reads the name
  declareRole(*this, role());
  show();
  // Shown again ("Advantage" once more) a window the player minimised comes back.
  if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
  raise();
  activateWindow();
}

void FormWindow::detach() {
  form_ = nullptr;
  for (auto& [control, view] : views_) view->detach();
  hide();
}

void FormWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && form_) {
    restoresLeft_ = kRestores;
    binding_.app().activatedByPlayer(*form_);
  }
  // A window without a taskbar entry has no way back once minimised: some managers (openbox)
  // offer minimise whatever the window asks, so it comes straight back.
  if (event->type() == QEvent::WindowStateChange && isMinimized() && form_ &&
      !form_->ShowInTaskbar() && restoresLeft_ > 0) {
    --restoresLeft_;  // a manager that minimises it again and again wins
    QTimer::singleShot(0, this, [this] {
      if (!form_ || !isVisible() || !isMinimized()) return;
      setWindowState(windowState() & ~Qt::WindowMinimized);
      show();
      raise();
      activateWindow();
    });
  }
  QWidget::changeEvent(event);
}

namespace {

bool isPressKey(const QKeyEvent& key) {
  const auto modifiers = key.modifiers() & ~Qt::KeypadModifier;
  return modifiers == Qt::NoModifier &&
         (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter || key.key() == Qt::Key_Space);
}

}  // namespace

// Keys no button took. F10 opens the menu; in a window that only takes clicks, Enter or Space
// clicks it on release, like the mouse, so the key that left the last window does not also click
// the one it opened.
void FormWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::NoModifier && menuBar_ &&
      !menuBar_->actions().isEmpty()) {
    menuBar_->setActiveAction(menuBar_->actions().first());
    return;
  }
  if (isPressKey(*event) && form_ && form_->keyboardClick()) {
    if (!event->isAutoRepeat()) keyDown_ = event->key();
    return;
  }
  QWidget::keyPressEvent(event);
}

void FormWindow::keyReleaseEvent(QKeyEvent* event) {
  if (isPressKey(*event) && !event->isAutoRepeat() && std::exchange(keyDown_, 0) == event->key()) {
    if (form_) binding_.app().pressKey(*form_);
    return;
  }
  QWidget::keyReleaseEvent(event);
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
