// The installed tree: program, pictures under their own names, desktop entry, icons and AppStream data.
#include "installation.h"
#include "packaging_config.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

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

TEST_F(InstalledTree, DesktopEntryStartsTheProgramInTheFolderThatHoldsBilder) {
  const auto entry = installation->desktopEntry();
  ASSERT_FALSE(entry.isEmpty()) << installation->desktopEntryPath().toStdString();

  // Path= is absolute and made for the configured prefix, not for the one installed into.
  EXPECT_EQ(entry.value("Path"),
            QString(packaging_config::installPrefix) + '/' + packaging_config::dataDir + "/paarfix");
  const QString workingDir = installation->relocated(entry.value("Path"));
  ASSERT_FALSE(workingDir.isEmpty()) << entry.value("Path").toStdString();
  EXPECT_TRUE(QFileInfo(workingDir + "/Bilder/SpielKarten/Deckblatt.bmp").isFile());

  const QString program = installation->relocated(entry.value("Exec").section(' ', 0, 0));
  ASSERT_FALSE(program.isEmpty()) << entry.value("Exec").toStdString();
  const QFileInfo programInfo(program);
  EXPECT_TRUE(programInfo.isFile() && programInfo.isExecutable()) << program.toStdString();
  EXPECT_EQ(programInfo.fileName(), "paarfix");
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
