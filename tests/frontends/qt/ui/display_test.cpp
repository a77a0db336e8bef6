// The program started where Qt finds no display: one line that names it and exit
// status 1, where Qt alone would abort; a platform without a display still starts.
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "qt_printers.h"

namespace {

struct ProgramRun {
    bool finished = false;
    QProcess::ExitStatus status = QProcess::CrashExit;
    int code = -1;
    QString output;
};

// Runs the built program with env on top of an environment that has no display,
// no platform and an empty runtime folder, in an empty working folder (where a
// program that aborts leaves its core file); kills it if it runs for longer than
// waitMs.
ProgramRun Start(const QStringList& env, const QStringList& arguments = {}, int waitMs = 10000)
{
    static QTemporaryDir runtime;
    static QTemporaryDir workingDir;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    for (const QString& setting : env)
        environment.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));

    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.setWorkingDirectory(workingDir.path());
    program.start(QStringLiteral(PAARFIX_PROGRAM), arguments);
    ProgramRun run;
    if (!program.waitForStarted(10000)) {
        run.output = program.errorString();
        return run;
    }
    run.finished = program.waitForFinished(waitMs);
    if (!run.finished) {
        program.kill();
        program.waitForFinished(5000);
    }
    run.status = program.exitStatus();
    run.code = program.exitCode();
    run.output = QString::fromUtf8(program.readAll());
    return run;
}

// An X display number that no server on this machine uses.
QString UnusedXDisplay()
{
    int n = 7391;
    while (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)))
        ++n;
    return QStringLiteral(":%1").arg(n);
}

TEST(NoDisplay, OneLineNamingTheMissingDisplayAndExitStatusOne)
{
    const QString unused = UnusedXDisplay();
    const struct {
        const char* name;
        QStringList env;
        QStringList arguments;
        QString line;
    } cases[] = {
        {"nothing set", {}, {}, "paarfix: keine Anzeige: DISPLAY ist nicht gesetzt"},
        {"X asked for, nothing set", {"QT_QPA_PLATFORM=xcb"}, {}, "paarfix: keine Anzeige: DISPLAY ist nicht gesetzt"},
        {"a display no server answers",
         {"DISPLAY=" + unused},
         {},
         "paarfix: keine Anzeige: die X-Anzeige \"" + unused + "\" lässt sich nicht öffnen"},
        {"the display given as Qt's argument",
         {"DISPLAY=:0"},
         {"-display", unused},
         "paarfix: keine Anzeige: die X-Anzeige \"" + unused + "\" lässt sich nicht öffnen"},
        {"Wayland asked for, no compositor",
         {"QT_QPA_PLATFORM=wayland"},
         {},
         "paarfix: keine Anzeige: die Wayland-Anzeige \"wayland-0\" lässt sich nicht öffnen"},
        {"a Wayland session without either display",
         {"XDG_SESSION_TYPE=wayland", "WAYLAND_DISPLAY=paarfix-test"},
         {},
         "paarfix: keine Anzeige: die Wayland-Anzeige \"paarfix-test\" lässt sich nicht öffnen; "
         "DISPLAY ist nicht gesetzt"},
        {"a list of platforms, none with a display",
         {"QT_QPA_PLATFORM=wayland;xcb"},
         {},
         "paarfix: keine Anzeige: die Wayland-Anzeige \"wayland-0\" lässt sich nicht öffnen; "
         "DISPLAY ist nicht gesetzt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramRun run = Start(c.env, c.arguments);
        ASSERT_TRUE(run.finished) << run.output.toStdString();
        EXPECT_EQ(run.status, QProcess::NormalExit) << "the program crashed or aborted";
        EXPECT_EQ(run.code, 1);
        EXPECT_EQ(run.output, c.line + u'\n');
    }
}

// Platforms that need no display start as before, whatever DISPLAY says.
TEST(NoDisplay, APlatformWithoutADisplayStillStarts)
{
    const struct {
        const char* name;
        QStringList env;
        QStringList arguments;
    } cases[] = {
        {"offscreen", {"QT_QPA_PLATFORM=offscreen"}, {}},
        {"offscreen as Qt's argument", {"DISPLAY=" + UnusedXDisplay()}, {"-platform", "offscreen"}},
        {"offscreen after a platform without its display", {"QT_QPA_PLATFORM=xcb;offscreen"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The program runs until it is told to end (here it shows the error box of
        // its missing pictures); it is ended from outside.
        const ProgramRun run = Start(c.env, c.arguments, 2000);
        EXPECT_FALSE(run.finished) << "ended with status " << run.code << ": " << run.output.toStdString();
        EXPECT_FALSE(run.output.contains(QStringLiteral("keine Anzeige"))) << run.output.toStdString();
    }
}

} // namespace
