// The Debian package that CPack builds: it holds every installed file and declares what the program needs.
#include "installation.h"
#include "packaging_config.h"
#include "qt_printers.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <memory>

namespace packaging {
namespace {

class DebianPackage : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    installation = std::make_unique<Installation>();
    output = std::make_unique<QTemporaryDir>();
    // CPack reads the files' names in the locale's encoding: under the C locale (no LANG, as in a
    // container or under cron) it cannot open the pictures whose names hold umlauts.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", "C.UTF-8");
    const ProcessResult cpack = runProcess(
        packaging_config::cpack,
        {"-G", "DEB", "--config", QString(packaging_config::buildDir) + "/CPackConfig.cmake", "-B", output->path()},
        output->path(), 120000, environment);
    const QStringList debs = QDir(output->path()).entryList({"*.deb"}, QDir::Files);
    if (cpack.exitCode != 0 || debs.size() != 1) {
      error = "cpack -G DEB failed:\n" + cpack.output;
      return;
    }
    deb = output->path() + '/' + debs.front();
  }
  static void TearDownTestSuite() {
    installation.reset();
    output.reset();
  }
  void SetUp() override {
    ASSERT_TRUE(installation->error().isEmpty()) << installation->error().toStdString();
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    if (QString(packaging_config::dpkgDeb).isEmpty()) GTEST_SKIP() << "dpkg-deb not found";
  }

  static ProcessResult dpkgDeb(const QStringList& arguments) {
    // Under a UTF-8 locale the listing shows names with umlauts as they are.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", "C.UTF-8");
    return runProcess(packaging_config::dpkgDeb, arguments, {}, 60000, environment);
  }

  static std::unique_ptr<Installation> installation;
  static std::unique_ptr<QTemporaryDir> output;
  static QString deb;
  static QString error;
};
std::unique_ptr<Installation> DebianPackage::installation;
std::unique_ptr<QTemporaryDir> DebianPackage::output;
QString DebianPackage::deb;
QString DebianPackage::error;

TEST_F(DebianPackage, FileListHoldsEveryInstalledFileAndNothingElse) {
  const ProcessResult listing = dpkgDeb({"-c", deb});
  ASSERT_EQ(listing.exitCode, 0) << listing.output.toStdString();
  // "-rw-r--r-- root/root  1234 2026-12-30 04:20 ./usr/share/paarfix/Bilder/SpielKarten/Herz König.bmp"
  static const QRegularExpression line(R"(^-\S*\s+\S+\s+\d+\s+\S+\s+\S+\s+\./(.*)$)");
  QSet<QString> packaged;
  for (const QString& row : listing.output.split('\n')) {
    if (const auto match = line.match(row); match.hasMatch()) packaged.insert('/' + match.captured(1));
  }
  const QString prefix = QDir::cleanPath(packaging_config::installPrefix);
  QSet<QString> installed;
  for (const QString& file : installation->files()) installed.insert(prefix + '/' + file);
  ASSERT_FALSE(installed.isEmpty());
  EXPECT_EQ(QStringList((installed - packaged).values()).join('\n').toStdString(), "") << "installed, not packaged";
  EXPECT_EQ(QStringList((packaged - installed).values()).join('\n').toStdString(), "") << "packaged, not installed";

  // Among them the pictures and icons at twice their size.
  const QString share = prefix + '/' + packaging_config::dataDir;
  int pictures = 0, twiceSize = 0;
  for (const QString& file : packaged) {
    if (file.startsWith(share + "/paarfix/Bilder/") && file.endsWith(".bmp")) {
      ++pictures;
      twiceSize += file.endsWith("@2x.bmp");
    }
  }
  EXPECT_EQ(pictures, 4 * 13 * 2);
  EXPECT_EQ(twiceSize, 4 * 13);
  for (const QString& size : QString(packaging_config::iconSizes).split(';', Qt::SkipEmptyParts)) {
    EXPECT_TRUE(packaged.contains(QString("%1/icons/hicolor/%2x%2@2/apps/%3.png").arg(share, size, packaging_config::appId)))
        << size.toStdString() << "@2 icon";
  }
}

// The package's tree unpacked into a temporary folder, so under another prefix
// than the one it was made for, and started from a folder of its own.
TEST_F(DebianPackage, ItsLauncherStartsTheGameInItsDataFolderWhereverTheTreeLies) {
  QTemporaryDir unpacked;
  QTemporaryDir elsewhere;
  ASSERT_TRUE(unpacked.isValid() && elsewhere.isValid());
  const ProcessResult extract = dpkgDeb({"-x", deb, unpacked.path()});
  ASSERT_EQ(extract.exitCode, 0) << extract.output.toStdString();

  const QString prefix = unpacked.path() + QDir::cleanPath(packaging_config::installPrefix);
  const QString launcher = prefix + '/' + packaging_config::binDir + "/paarfix";
  const QString game = prefix + '/' + packaging_config::programDir + "/paarfix";
  const Landing landing = startAndLocate(launcher, {}, elsewhere.path(), game);
  EXPECT_EQ(landing.executable, QFileInfo(game).canonicalFilePath()) << landing.output.toStdString();
  EXPECT_EQ(landing.workingDir, QDir(prefix + '/' + packaging_config::dataDir + "/paarfix").canonicalPath())
      << landing.output.toStdString();
}

TEST_F(DebianPackage, DependsOnTheQtLibrariesItLinksTheirGermanTextsAndTheFonts) {
  const ProcessResult depends = dpkgDeb({"-f", deb, "Depends"});
  ASSERT_EQ(depends.exitCode, 0) << depends.output.toStdString();
  QSet<QString> names;
  for (const QString& item : depends.output.split(',')) names.insert(item.trimmed().section(' ', 0, 0));
  for (const char* package : {"libqt6widgets6", "libqt6gui6", "libqt6core6", "qt6-translations-l10n", "fonts-liberation2",
                              "fonts-dejavu-core"}) {
    EXPECT_TRUE(names.contains(package)) << package << " missing from: " << depends.output.toStdString();
  }
}

}  // namespace
}  // namespace packaging
