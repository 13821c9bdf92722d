#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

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

// Only a lock held by a live copy of this machine refuses the start; whatever else lies where
// the lock goes lets the game start and take the lock.
TEST_F(AnotherCopy, NothingButALiveCopyKeepsTheGameOut) {
  const QByteArray here = QSysInfo::machineHostName().toUtf8();
  const QByteArray livePid = QByteArray::number(QCoreApplication::applicationPid());
  const struct {
    const char* what;
    QByteArray content;
  } cases[] = {
      // A process number no running process has, on this machine.
      {"a lock left by a killed copy", "4194303\nanother_copy\n" + here + "\n"},
      {"an empty lock file", ""},
      {"a garbled lock file", "\xff\xfe garbage \x01\x02\n\n\n"},
      {"a lock from another machine", livePid + "\nanother_copy\nsome-other-host\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QFile stale(lockPath());
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly | QIODevice::Truncate));
    stale.write(c.content);
    stale.close();
    desktop::DesktopServices services(QStringLiteral("Twenty-One"));
    EXPECT_FALSE(services.anotherCopyRunning());
    desktop::DesktopServices second(QStringLiteral("Twenty-One"));
    EXPECT_TRUE(second.anotherCopyRunning()) << "the game started without taking the lock";
  }
}

// A lock that cannot be made (here: a folder stands where the lock file goes, as a full or
// read-only file system would refuse it) is no sign of another copy.
TEST_F(AnotherCopy, ALockThatCannotBeMadeLetsTheGameStart) {
  ASSERT_TRUE(QDir().mkpath(lockPath()));
  desktop::DesktopServices services(QStringLiteral("Twenty-One"));
  EXPECT_FALSE(services.anotherCopyRunning());
}

// Without a usable runtime folder the guard moves to the user's own cache folder, not off. Here
// the runtime folder and Qt's own fallback for it were both planted by another user.
TEST_F(AnotherCopy, WithoutAUsableRuntimeFolderTheGuardStillHolds) {
  if (::geteuid() != 0) GTEST_SKIP() << "planting folders of another user needs root";
  QTemporaryDir tmp, cache;
  const QString planted = tmp.path() + "/runtime-" + QString::fromLocal8Bit(::getpwuid(0)->pw_name);
  for (const QString& dir : {planted, runtime.path()}) {
    ASSERT_TRUE(QDir().mkpath(dir));
    ASSERT_EQ(::chown(QFile::encodeName(dir).constData(), 65534, 65534), 0);
  }
  qputenv("TMPDIR", tmp.path().toUtf8());
  qputenv("XDG_CACHE_HOME", cache.path().toUtf8());
  {
    desktop::DesktopServices first(QStringLiteral("Twenty-One"));
    desktop::DesktopServices second(QStringLiteral("Twenty-One"));
    EXPECT_FALSE(first.anotherCopyRunning());
    EXPECT_TRUE(second.anotherCopyRunning());
    EXPECT_TRUE(QFile::exists(cache.path() + "/twentyone/twentyone.lock"));
  }
  qunsetenv("TMPDIR");
  qunsetenv("XDG_CACHE_HOME");
}

}  // namespace
