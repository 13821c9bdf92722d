#include "platform/desktop/desktop_services.h"

#include <QColorDialog>
#include <QDir>
#include <QGuiApplication>
#include <QLockFile>
#include <QMessageBox>
#include <QScreen>
#include <QStandardPaths>

namespace desktop {

DesktopServices::DesktopServices(QString applicationTitle, QString lockName)
    : title_(std::move(applicationTitle)), lockName_(std::move(lockName)) {}

DesktopServices::~DesktopServices() = default;

void DesktopServices::messageBox(const std::string& text) {
  QMessageBox box(QMessageBox::NoIcon, title_, QString::fromStdString(text), QMessageBox::Ok);
  box.exec();
}

std::optional<forms::Color> DesktopServices::chooseColor(forms::Color initial) {
  const QColor chosen =
      QColorDialog::getColor(QColor(initial.r, initial.g, initial.b), nullptr, title_);
  if (!chosen.isValid()) return std::nullopt;
  return forms::Color::rgb(chosen.red(), chosen.green(), chosen.blue());
}

double DesktopServices::screenWidthTwips() {
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry().width() * 15.0 : 0;
}

double DesktopServices::screenHeightTwips() {
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry().height() * 15.0 : 0;
}

bool DesktopServices::anotherCopyRunning() {
  if (locked_) return false;  // the copy that holds the lock is this one
  // The user's private runtime directory: no other user can take or plant the lock there.
  const QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (dir.isEmpty()) return false;
  lock_ = std::make_unique<QLockFile>(QDir(dir).filePath(lockName_));
  // Stale only when its process is gone (a copy that was killed), never by age.
  lock_->setStaleLockTime(0);
  locked_ = lock_->tryLock(0);
  return !locked_;
}

}  // namespace desktop
