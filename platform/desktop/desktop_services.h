#pragma once

#include <QString>
#include <memory>

#include "platform/forms/services.h"
#include "platform/forms/session_mutex.h"

class QLockFile;

namespace desktop {

class DesktopServices final : public forms::Services {
 public:
  // lockName: the per-user lock (on Windows, the name of a mutex of the user's session) that
  // tells a second copy of the program apart.
  explicit DesktopServices(QString applicationTitle, QString lockName = "twentyone.lock");
  ~DesktopServices() override;
  DesktopServices(const DesktopServices&) = delete;
  DesktopServices& operator=(const DesktopServices&) = delete;

  void messageBox(const std::string& text) override;
  std::optional<forms::Color> chooseColor(forms::Color initial) override;
  double screenWidthTwips() override;
  double screenHeightTwips() override;
  bool anotherCopyRunning() override;

 private:
  QString title_;
  QString lockName_;
#ifdef Q_OS_WIN
  std::unique_ptr<forms::SessionMutex> copyMutex_;
#else
  std::unique_ptr<QLockFile> lock_;
  bool locked_ = false;
#endif
};

}  // namespace desktop
