// The installed program, started as the desktop entry starts it, opens its main window with 24 card backs.
//
// Runs under Xvfb on the xcb platform so that the screen can be read back from
// outside the program; the program itself knows nothing of the test.
#include "installation.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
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

TEST(InstalledGame, ShowsTwentyFourCardBacksWhenStartedFromItsDesktopEntry) {
  if (QGuiApplication::platformName() != "xcb") {
    GTEST_SKIP() << "needs an X display: this test runs under xvfb-run (Debian xvfb), "
                    "which was not found when the project was configured";
  }
  const Installation installation;
  ASSERT_TRUE(installation.error().isEmpty()) << installation.error().toStdString();
  const auto entry = installation.desktopEntry();
  const QString workingDir = installation.relocated(entry.value("Path"));
  const QString program = installation.relocated(entry.value("Exec").section(' ', 0, 0));
  ASSERT_FALSE(workingDir.isEmpty());
  ASSERT_FALSE(program.isEmpty());

  const QImage cardBack =
      QImage(workingDir + "/Bilder/SpielKarten/Deckblatt.bmp").convertToFormat(QImage::Format_RGB888);
  ASSERT_FALSE(cardBack.isNull());

  QProcess game;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "xcb");
  game.setProcessEnvironment(environment);
  game.setProcessChannelMode(QProcess::ForwardedChannels);
  game.setWorkingDirectory(workingDir);
  game.start(program, {});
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
