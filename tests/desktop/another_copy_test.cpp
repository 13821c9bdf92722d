#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>

#include "platform/desktop/desktop_services.h"

namespace {

// Each case in a private runtime directory of its own, as the user's session provides.
class AnotherCopy : public ::testing::Test {
 protected:
  AnotherCopy() {
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  QString lockPath() const { return QDir(runtime.path()).filePath("twentyone.lock"); }

  int argc = 1;
  char name[16] = "another_copy";
  char* argv[2] = {name, nullptr};
  QCoreApplication qt{argc, argv};
  QTemporaryDir runtime;
};

TEST_F(AnotherCopy, TheFirstCopyRunsAndASecondIsToldSo) {
  desktop::DesktopServices first(QStringLiteral("Twenty-One"));
  desktop::DesktopServices second(QStringLiteral("Twenty-One"));
  EXPECT_FALSE(first.anotherCopyRunning());
  // Asked again (the title window loads again from "On program"): still this copy.
  EXPECT_FALSE(first.anotherCopyRunning());
  EXPECT_TRUE(second.anotherCopyRunning());
}

TEST_F(AnotherCopy, ALockLeftByAKilledCopyDoesNotKeepTheGameOut) {
  QFile stale(lockPath());
  ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
  // A process number no running process has, on this machine.
  stale.write(QByteArray("4194303\nanother_copy\n") + QSysInfo::machineHostName().toUtf8() + "\n");
  stale.close();
  desktop::DesktopServices services(QStringLiteral("Twenty-One"));
  EXPECT_FALSE(services.anotherCopyRunning());
}

}  // namespace
