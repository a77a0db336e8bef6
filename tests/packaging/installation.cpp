// Helpers of the packaging tests: running tools, a temporary install, where a started game runs, the desktop entry.
#include "installation.h"

#include "packaging_config.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTextStream>

namespace packaging {

// Runs outside programs with time limits and reports how they ended, and on that basis makes a
// temporary install whose paths and desktop entry the tests read. Failures are not thrown: they
// come back in the result's flags and output, or in the error text of Installation, which callers
// check before using its paths. runProcess waits for a program's end, whereas startAndLocate
// watches a running one through /proc and kills it once it has been located.
ProcessResult runProcess(const QString& program, const QStringList& arguments, const QString& workingDir,
                         int timeoutMs, const QProcessEnvironment& environment) {
  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.setProcessEnvironment(environment);
  if (!workingDir.isEmpty()) process.setWorkingDirectory(workingDir);
  process.start(program, arguments);
  ProcessResult result;
  result.started = process.waitForStarted(10000);
  if (!result.started) {
    // The program wrote nothing, so the reason comes from QProcess; finished stays false and
    // exitCode -1.
    result.output = program + ": " + process.errorString();
    return result;
  }
  result.finished = process.waitForFinished(timeoutMs);
  if (!result.finished) {
    process.kill();
    // Waits for the killed process to go, so that its remaining output and exit status can be read
    // below.
    process.waitForFinished(5000);
  }
  result.output = QString::fromUtf8(process.readAll());
  // A process ended by a signal, as after the kill above, has no exit code of its own and is
  // reported as -1.
  result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  return result;
}

Landing startAndLocate(const QString& program, const QStringList& arguments, const QString& workingDir,
                       const QString& gameBinary, const QProcessEnvironment& environment) {
  QProcessEnvironment offscreen = environment;
  offscreen.insert("QT_QPA_PLATFORM", "offscreen");
  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.setProcessEnvironment(offscreen);
  process.setWorkingDirectory(workingDir);
  process.start(program, arguments);
  Landing landing;
  if (!process.waitForStarted(10000)) {
    landing.output = program + ": " + process.errorString();
    return landing;
  }
  // The process id stays the same when a launcher script replaces itself with the game by exec, so
  // this folder first describes the shell and then the game.
  const QString proc = QString("/proc/%1/").arg(process.processId());
  // Empty when the file does not exist; the check in the loop keeps that from matching an equally
  // empty link target.
  const QString wanted = QFileInfo(gameBinary).canonicalFilePath();
  const QDeadlineTimer deadline(10000);
  while (process.state() == QProcess::Running && !deadline.hasExpired()) {
    landing.executable = QFileInfo(proc + "exe").symLinkTarget();
    if (!wanted.isEmpty() && landing.executable == wanted) {
      // Read only once the game is running, since a launcher may still change its folder before
      // that.
      landing.workingDir = QFileInfo(proc + "cwd").symLinkTarget();
      break;
    }
    // Serves as the pause between two looks and also lets QProcess notice an exit, as no event
    // loop runs here.
    process.waitForFinished(20);
  }
  if (process.state() == QProcess::Running) {
    process.kill();
    process.waitForFinished(5000);
  } else {
    landing.output = QString("ended with status %1: ").arg(process.exitCode());
  }
  landing.output += QString::fromUtf8(process.readAll());
  return landing;
}

Installation::Installation() {
  if (!dir_.isValid()) {
    error_ = "cannot create a temporary folder: " + dir_.errorString();
    return;
  }
  prefix_ = dir_.path();
  const ProcessResult install = runProcess(packaging_config::cmake,
                                           {"--install", packaging_config::buildDir, "--prefix", prefix_});
  // Both checks are needed: finished is false after a failed start or a timeout, and the exit code
  // shows an install that ran but failed.
  if (!install.finished || install.exitCode != 0) error_ = "cmake --install failed:\n" + install.output;
}

QStringList Installation::files() const {
  QStringList result;
  const QDir root(prefix_);
  // Hidden and System add dot files and broken links, which a plain file listing would leave out.
  QDirIterator it(prefix_, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
  while (it.hasNext()) result << root.relativeFilePath(it.next());
  // The iterator promises no order, so sorting makes the result repeatable.
  result.sort();
  return result;
}

QString Installation::launcher() const { return prefix_ + '/' + packaging_config::binDir + "/paarfix"; }

QString Installation::gameBinary() const { return prefix_ + '/' + packaging_config::programDir + "/paarfix"; }

QString Installation::desktopEntryPath() const {
  return prefix_ + '/' + packaging_config::dataDir + "/applications/" + packaging_config::appId + ".desktop";
}

QMap<QString, QString> Installation::desktopEntry() const {
  QMap<QString, QString> keys;
  QFile file(desktopEntryPath());
  // An unreadable file gives an empty map, so a lookup of "Exec" then yields an empty string.
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return keys;
  QTextStream in(&file);
  bool inMainGroup = false;
  while (!in.atEnd()) {
    const QString line = in.readLine().trimmed();
    if (line.isEmpty() || line.startsWith('#')) continue;
    if (line.startsWith('[')) {
      // Other groups, such as those for actions, can have an Exec key too, which would replace the
      // main one in the map.
      inMainGroup = line == "[Desktop Entry]";
      continue;
    }
    const qsizetype eq = line.indexOf('=');
    // Splits at the first equals sign only: "Exec=env A=1 game" gives the value "env A=1 game".
    // Lines without a sign (-1) or without a key (0) are passed over.
    if (inMainGroup && eq > 0) keys.insert(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
  }
  return keys;
}

}  // namespace packaging
