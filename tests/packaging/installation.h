// Helpers of the packaging tests: running tools, a temporary install, where a started game runs, the desktop entry.
#pragma once

#include <QMap>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>


namespace packaging {

struct ProcessResult {
  bool started = false;
  bool finished = false;
  int exitCode = -1;
  QString output;  // standard output and standard error together
};

// Runs a program to its end; gives up after timeoutMs and kills it.
ProcessResult runProcess(const QString& program, const QStringList& arguments,
                         const QString& workingDir = {}, int timeoutMs = 60000,
                         const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

// Where a started program ended up once the game runs: the binary the process
// executes and its working folder, both with links resolved.
struct Landing {
  QString executable;
  QString workingDir;
  QString output;  // what the program wrote before it was ended
};

// Starts program with arguments in workingDir on the offscreen platform and waits
// until the process executes gameBinary, at most 10 s; then reads where it runs
// from /proc and ends it. When it never gets there, the executable is the last
// one seen and the output says why it ended.
Landing startAndLocate(const QString& program, const QStringList& arguments, const QString& workingDir,
                       const QString& gameBinary,
                       const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

// A temporary prefix with `cmake --install <build> --prefix <dir>` done into it.
// error() is empty when the install succeeded.
class Installation {
 public:
  Installation();
  const QString& prefix() const { return prefix_; }
  const QString& error() const { return error_; }

  // Every installed file (not folder), relative to the prefix, sorted.
  QStringList files() const;

  // The launcher in bin and the game binary it starts, in this prefix.
  QString launcher() const;
  QString gameBinary() const;

  QString desktopEntryPath() const;
  // The keys of the [Desktop Entry] group of the installed desktop entry.
  QMap<QString, QString> desktopEntry() const;

 private:
  QTemporaryDir dir_;
  QString prefix_;
  QString error_;
};

}  // namespace packaging
