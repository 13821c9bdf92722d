#include "platform/desktop/desktop_services.h"

#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLockFile>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

#include "platform/desktop/centring.h"
#include "platform/desktop/fonts.h"
#include "platform/forms/twips.h"

namespace desktop {

DesktopServices::DesktopServices(QString applicationTitle, QString lockName)
    : title_(std::move(applicationTitle)), lockName_(std::move(lockName)) {}

DesktopServices::~DesktopServices() = default;

void DesktopServices::messageBox(const std::string& text) {
  QMessageBox box(QMessageBox::NoIcon, title_, toQText(text), QMessageBox::Ok);
  new Centring(box);  // Qt's own centring misses the frame and the panels
  box.exec();
}

std::optional<forms::Color> DesktopServices::chooseColor(forms::Color initial) {
#ifndef Q_OS_WIN
  // Qt's colour chooser keeps the player's custom colours in QtProject.conf among the user's
  // settings and reads them back next time. The game keeps nothing between runs: its settings
  // point where no file can be made, so the colours last for the run, in memory.
  static const bool unsaved = [] {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
    return true;
  }();
  (void)unsaved;
#endif
  const QColor chosen =
      // Qt's own chooser: a desktop's native one keeps custom colours in settings of its own.
      QColorDialog::getColor(QColor(initial.r, initial.g, initial.b), nullptr, title_,
                             QColorDialog::DontUseNativeDialog);
  if (!chosen.isValid()) return std::nullopt;
  return forms::Color::rgb(chosen.red(), chosen.green(), chosen.blue());
}

double DesktopServices::screenWidthTwips() {
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry().width() * forms::kTwipsPerPixel : 0;
}

double DesktopServices::screenHeightTwips() {
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry().height() * forms::kTwipsPerPixel : 0;
}

#ifdef Q_OS_WIN
bool DesktopServices::anotherCopyRunning() {
  if (copyMutex_ && copyMutex_->state() == forms::SessionMutex::State::Held) return false;
  copyMutex_ = std::make_unique<forms::SessionMutex>(lockName_.toStdWString());
  return copyMutex_->state() == forms::SessionMutex::State::HeldElsewhere;
}
#else
namespace {

// The user's private runtime directory; without a usable one, a folder in the user's own cache,
// provided nobody else owns it or can write to it (a lock there could be planted).
QString lockDirectory() {
  const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (!runtime.isEmpty()) return runtime;
  const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
  if (cache.isEmpty()) return {};
  const QString dir = QDir(cache).filePath(QStringLiteral("twentyone"));
  if (!QDir().mkpath(dir)) return {};
  QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  const QFileInfo info(dir);
  const auto othersMayWrite = QFile::WriteGroup | QFile::WriteOther;
  if (info.isSymLink() || !info.isDir() || (info.permissions() & othersMayWrite)) return {};
#ifdef Q_OS_UNIX
  if (info.ownerId() != ::geteuid()) return {};
#endif
  return dir;
}

// A lock that names a process of this machine. Anything else in the user's private folder (an
// empty or garbled file, another machine's) holds nobody out. A copy that is writing its lock
// this very moment gets a moment to finish.
bool heldByACopyHere(QLockFile& lock) {
  qint64 pid = 0;
  QString host, application;
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (lock.getLockInfo(&pid, &host, &application)) {
      return host.isEmpty() || host == QSysInfo::machineHostName();
    }
    QThread::msleep(100);
  }
  return false;
}

}  // namespace

bool DesktopServices::anotherCopyRunning() {
  if (locked_) return false;  // the copy that holds the lock is this one
  const QString dir = lockDirectory();
  if (dir.isEmpty()) return false;  // nowhere safe to look: better two copies than none
  lock_ = std::make_unique<QLockFile>(QDir(dir).filePath(lockName_));
  // Stale only when its process is gone (a copy that was killed), never by age.
  lock_->setStaleLockTime(0);
  locked_ = lock_->tryLock(0);
  if (locked_) return false;
  // Only a lock held by a live copy refuses the start; one that cannot be made does not.
  if (lock_->error() != QLockFile::LockFailedError) return false;
  if (heldByACopyHere(*lock_)) return true;
  lock_->removeStaleLockFile();
  locked_ = lock_->tryLock(0);
  return !locked_ && lock_->error() == QLockFile::LockFailedError && heldByACopyHere(*lock_);
}
#endif

}  // namespace desktop
