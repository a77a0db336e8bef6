// The installed game, started as the desktop entry starts it, opens its main window with 24 card backs.
//
// Runs under Xvfb on the xcb platform so that the screen can be read back from
// outside the program; the program itself knows nothing of the test.
#include "installation.h"
#include "packaging_config.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

namespace packaging {
namespace {

struct Place {
  int x;
  int y;
};

// Every place where `picture` appears pixel for pixel on `screen`.
std::vector<Place> findAll(const QImage& screen, const QImage& picture) {
  std::vector<Place> found;
  const int w = picture.width();
  const int h = picture.height();
  const auto rowBytes = static_cast<std::size_t>(w) * 3;
  for (int y = 0; y + h <= screen.height(); ++y) {
    for (int x = 0; x + w <= screen.width(); ++x) {
      bool same = true;
      for (int row = 0; row < h && same; ++row) {
        same = std::memcmp(screen.constScanLine(y + row) + x * 3, picture.constScanLine(row), rowBytes) == 0;
      }
      if (same) found.push_back({x, y});
    }
  }
  return found;
}

// The places form one board of 6 columns by 4 rows at even spacing.
bool isBoard(const std::vector<Place>& places) {
  if (places.size() != 24) return false;
  std::set<int> xs;
  std::set<int> ys;
  for (const Place& p : places) {
    xs.insert(p.x);
    ys.insert(p.y);
  }
  if (xs.size() != 6 || ys.size() != 4) return false;
  auto even = [](const std::set<int>& values) {
    const std::vector<int> v(values.begin(), values.end());
    for (std::size_t i = 2; i < v.size(); ++i) {
      if (v[i] - v[i - 1] != v[1] - v[0]) return false;
    }
    return true;
  };
  return even(xs) && even(ys);
}

// Started as the menu starts it: the entry's Exec= name looked up in PATH, from
// another folder (the menu's is the home folder), in a tree installed under
// another prefix than the build was configured for.
TEST(InstalledGame, ShowsTwentyFourCardBacksWhenStartedFromItsDesktopEntry) {
  if (QGuiApplication::platformName() != "xcb") {
    GTEST_SKIP() << "needs an X display: this test runs under xvfb-run (Debian xvfb), "
                    "which was not found when the project was configured";
  }
  const Installation installation;
  ASSERT_TRUE(installation.error().isEmpty()) << installation.error().toStdString();
  ASSERT_NE(QDir::cleanPath(installation.prefix()), QDir::cleanPath(packaging_config::installPrefix));
  const QString exec = installation.desktopEntry().value("Exec");
  ASSERT_FALSE(exec.isEmpty());
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());

  const QImage cardBack =
      QImage(installation.prefix() + '/' + packaging_config::dataDir + "/paarfix/Bilder/SpielKarten/Deckblatt.bmp")
          .convertToFormat(QImage::Format_RGB888);
  ASSERT_FALSE(cardBack.isNull());

  QProcess game;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "xcb");
  environment.insert("PATH", QFileInfo(installation.launcher()).path() + ':' + environment.value("PATH"));
  game.setProcessEnvironment(environment);
  game.setProcessChannelMode(QProcess::ForwardedChannels);
  game.setWorkingDirectory(home.path());
  // The shell looks the name up in the game's PATH and, like the menu, execs it.
  game.start("/bin/sh", {"-c", "exec " + exec});
  ASSERT_TRUE(game.waitForStarted(10000)) << game.errorString().toStdString();

  std::vector<Place> backs;
  QScreen* screen = QGuiApplication::primaryScreen();
  const QDeadlineTimer deadline(15000);
  while (!deadline.hasExpired() && game.state() == QProcess::Running) {
    backs = findAll(screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB888), cardBack);
    if (isBoard(backs)) break;
    QThread::msleep(250);
  }
  const bool running = game.state() == QProcess::Running;
  // The program asks "Beenden?" on every close request, so it is ended from outside.
  game.kill();
  game.waitForFinished(5000);

  EXPECT_TRUE(running) << "the program ended by itself, exit code " << game.exitCode();
  EXPECT_TRUE(isBoard(backs)) << "found the card back " << backs.size() << " times, not on a 6 x 4 board";
}

}  // namespace
}  // namespace packaging
