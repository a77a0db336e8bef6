// The installed tree: launcher and program, pictures under their own names, desktop entry, icons and AppStream data.
#include "installation.h"
#include "packaging_config.h"
#include "qt_printers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace packaging {
namespace {

class InstalledTree : public testing::Test {
 protected:
  static void SetUpTestSuite() { installation = std::make_unique<Installation>(); }
  static void TearDownTestSuite() { installation.reset(); }
  void SetUp() override { ASSERT_TRUE(installation->error().isEmpty()) << installation->error().toStdString(); }

  static std::unique_ptr<Installation> installation;
};
std::unique_ptr<Installation> InstalledTree::installation;

QByteArray contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(InstalledTree, PictureFoldersKeepTheirNamesAndEveryFile) {
  const QString installed = installation->prefix() + '/' + packaging_config::dataDir + "/paarfix/Bilder";
  EXPECT_EQ(QDir(installed).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name),
            (QStringList{"Computer", "SpielKarten", "Tiere", "Urlaub"}));
  for (const char* set : {"SpielKarten", "Urlaub", "Tiere", "Computer"}) {
    SCOPED_TRACE(set);
    const QDir source(QString(packaging_config::sourceDir) + "/Bilder/" + set);
    const QStringList pictures = source.entryList({"*.bmp"}, QDir::Files, QDir::Name);
    EXPECT_EQ(pictures.size(), 26) << "13 pictures, each also at twice its size";
    EXPECT_EQ(QDir(installed + '/' + set).entryList(QDir::Files, QDir::Name), pictures);
    for (const QString& name : pictures) {
      if (!name.endsWith("@2x.bmp")) {
        EXPECT_TRUE(pictures.contains(name.chopped(4) + "@2x.bmp")) << name.toStdString() << " has no @2x file";
      }
    }
    for (const QString& name : pictures) {
      EXPECT_EQ(contents(installed + '/' + set + '/' + name), contents(source.filePath(name)))
          << name.toStdString();
    }
  }
  // A name with a space and an umlaut, exactly as the program asks for it.
  EXPECT_TRUE(QFileInfo(installed + QString::fromUtf8("/SpielKarten/Herz König.bmp")).isFile());
  EXPECT_TRUE(QFileInfo(installed + QString::fromUtf8("/SpielKarten/Herz König@2x.bmp")).isFile());
}

// The menu starts the launcher by name, as a terminal does; the launcher knows the
// folders, so the entry holds no path that a move of the tree would make wrong.
TEST_F(InstalledTree, DesktopEntryStartsTheLauncherByName) {
  const auto entry = installation->desktopEntry();
  ASSERT_FALSE(entry.isEmpty()) << installation->desktopEntryPath().toStdString();
  EXPECT_EQ(entry.value("Exec"), "paarfix");
  EXPECT_EQ(entry.value("TryExec"), "paarfix");
  EXPECT_FALSE(entry.contains("Path")) << entry.value("Path").toStdString();

  const QFileInfo launcher(installation->launcher());
  EXPECT_TRUE(launcher.isFile() && launcher.isExecutable()) << launcher.filePath().toStdString();
  EXPECT_TRUE(contents(launcher.filePath()).startsWith("#!/bin/sh\n"));
  const QFileInfo game(installation->gameBinary());
  EXPECT_TRUE(game.isFile() && game.isExecutable()) << game.filePath().toStdString();
  EXPECT_TRUE(contents(game.filePath()).startsWith("\x7f" "ELF"));
}

// The tree lies under a temporary prefix, not the one the build was configured
// for; from wherever it is started, the launcher runs the game in the folder that
// holds Bilder.
TEST_F(InstalledTree, TheLauncherStartsTheGameInItsDataFolderFromAnyFolder) {
  ASSERT_NE(QDir::cleanPath(installation->prefix()), QDir::cleanPath(packaging_config::installPrefix));
  const QString dataDir = QDir(installation->prefix() + '/' + packaging_config::dataDir + "/paarfix").canonicalPath();
  ASSERT_TRUE(QFileInfo(dataDir + "/Bilder/SpielKarten/Deckblatt.bmp").isFile());

  QTemporaryDir elsewhere;
  ASSERT_TRUE(elsewhere.isValid());
  ASSERT_TRUE(QFile::link(installation->launcher(), elsewhere.path() + "/spiel"));
  QProcessEnvironment withBin = QProcessEnvironment::systemEnvironment();
  withBin.insert("PATH", QFileInfo(installation->launcher()).path() + ':' + withBin.value("PATH"));

  // The shell looks "paarfix" up in its own PATH, as a terminal or the menu does.
  const struct {
    const char* name;
    QString command;
    QString workingDir;
    QProcessEnvironment environment;
  } ways[] = {
      {"by its path, from another folder", installation->launcher(), elsewhere.path(),
       QProcessEnvironment::systemEnvironment()},
      {"by name through PATH, from the root folder", "paarfix", "/", withBin},
      {"by a relative path", "./" + QString(packaging_config::binDir) + "/paarfix", installation->prefix(),
       QProcessEnvironment::systemEnvironment()},
      {"through a symbolic link elsewhere", "./spiel", elsewhere.path(), QProcessEnvironment::systemEnvironment()},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.name);
    const Landing landing = startAndLocate("/bin/sh", {"-c", "exec " + way.command}, way.workingDir,
                                           installation->gameBinary(), way.environment);
    EXPECT_EQ(landing.executable, QFileInfo(installation->gameBinary()).canonicalFilePath())
        << landing.output.toStdString();
    EXPECT_EQ(landing.workingDir, dataDir) << landing.output.toStdString();
  }
}

TEST(InstalledLauncher, SaysWhichFolderIsMissingWhenThePicturesAreGone) {
  const Installation installation;
  ASSERT_TRUE(installation.error().isEmpty()) << installation.error().toStdString();
  const QString dataDir = installation.prefix() + '/' + packaging_config::dataDir + "/paarfix";
  ASSERT_TRUE(QDir().rename(dataDir, dataDir + ".weg"));

  const ProcessResult result = runProcess(installation.launcher(), {}, "/", 10000);
  ASSERT_TRUE(result.finished) << result.output.toStdString();
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.output, "paarfix: der Ordner " + QDir(installation.prefix()).canonicalPath() + '/' +
                               packaging_config::dataDir + "/paarfix mit den Bildern fehlt\n");
}

TEST_F(InstalledTree, IconFillsEveryThemeSizeUnderTheEntrysIconName) {
  const QString icon = installation->desktopEntry().value("Icon");
  ASSERT_FALSE(icon.isEmpty());
  const QStringList sizes = QString(packaging_config::iconSizes).split(';', Qt::SkipEmptyParts);
  ASSERT_TRUE(sizes.contains("32"));
  EXPECT_GE(sizes.size(), 2) << "at least one size above 32 x 32";
  // The sizes of panels, menus and title bars.
  for (const char* small : {"16", "22", "24"}) EXPECT_TRUE(sizes.contains(small)) << small;
  for (const QString& size : sizes) {
    // Each size also in the theme's folder for screens scaled to 200 %, at twice its pixels.
    for (const auto& [folder, pixels] : {std::pair{size + 'x' + size, size.toInt()},
                                         std::pair{size + 'x' + size + "@2", 2 * size.toInt()}}) {
      SCOPED_TRACE(folder.toStdString());
      const QString path = QString("%1/%2/icons/hicolor/%3/apps/%4.png")
                               .arg(installation->prefix(), packaging_config::dataDir, folder, icon);
      const QImage image(path);
      ASSERT_FALSE(image.isNull()) << path.toStdString();
      EXPECT_EQ(image.width(), pixels);
      EXPECT_EQ(image.height(), pixels);
    }
  }
}

// validate-tree also checks that the metainfo's launchable names an installed desktop entry.
TEST_F(InstalledTree, AppStreamAcceptsTheInstalledMetainfoWithItsDesktopEntry) {
  const QString metainfo = QString("%1/%2/metainfo/%3.metainfo.xml")
                               .arg(installation->prefix(), packaging_config::dataDir, packaging_config::appId);
  ASSERT_TRUE(QFileInfo(metainfo).isFile()) << metainfo.toStdString();
  if (QString(packaging_config::appstreamcli).isEmpty()) GTEST_SKIP() << "appstreamcli not found (Debian appstream)";
  const ProcessResult result =
      runProcess(packaging_config::appstreamcli, {"validate-tree", "--no-net", installation->prefix()});
  EXPECT_EQ(result.exitCode, 0) << result.output.toStdString();
}

}  // namespace
}  // namespace packaging
