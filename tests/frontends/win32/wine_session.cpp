// Processes under Wine, the probe's output, and the working folders.
#include "wine_session.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <thread>

// Starts Windows programs through the host's wine command and turns the probe's printed lines into
// fields. Program, runWine and probe all start their process through spawn, which hands back a pid
// that the caller has to reap: Program keeps it for polling and killing, the other two wait for it
// before they return. Waits with a time limit go through eventually, whose condition may itself
// reap the process. The screen's DPI lives in the Wine prefix and not in a Program, so
// setScreenDpi has to run before the program it is meant for starts.
extern char** environ;

namespace wintest {

namespace fs = std::filesystem;

fs::path win32Build()
{
    if (const char* build = std::getenv("PAARFIX_WIN32_BUILD"))
        return build;
    return fs::path(PAARFIX_SOURCE_DIR) / "build" / "windows-x64";
}

fs::path sourceDir() { return PAARFIX_SOURCE_DIR; }

std::string windowsPath(const fs::path& path)
{
    // A relative path is first resolved against the current directory, so /tmp/a.txt becomes
    // Z:\tmp\a.txt.
    std::string text = "Z:" + fs::absolute(path).string();
    for (char& ch : text)
        if (ch == '/')
            ch = '\\';
    return text;
}

WorkFolder::WorkFolder()
{
    // mkdtemp writes the folder's real name over the six X in place, so the pattern is a writable
    // string and path_ is taken from it only afterwards.
    std::string pattern = (fs::temp_directory_path() / "paarfix-win32-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("no temporary folder");
    path_ = pattern;
    for (const char* set : {"SpielKarten", "Urlaub", "Tiere", "Computer"}) {
        fs::create_directories(path_ / "Bilder" / set);
        for (const auto& entry : fs::directory_iterator(sourceDir() / "Bilder" / set))
            fs::copy_file(entry.path(), path_ / "Bilder" / set / entry.path().filename());
    }
    fs::copy_file(sourceDir() / "resources" / "autor@2x.bmp", path_ / "autor@2x.bmp");
}

WorkFolder::~WorkFolder()
{
    // With an error code remove_all reports a failure instead of throwing, which would end the
    // tests if it left a destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

fs::path WorkFolder::picture(const std::string& folder, const std::string& name, bool sharp) const
{
    return path_ / "Bilder" / folder / (name + (sharp ? "@2x.bmp" : ".bmp"));
}

void setScreenDpi(int dpi)
{
    // The single quotes keep the shell from splitting the key at its space and from eating its
    // backslashes.
    const std::string key = "'HKCU\\Control Panel\\Desktop' /v LogPixels";
    const std::string command = dpi == 96 ? "wine reg delete " + key + " /f"
                                          : "wine reg add " + key + " /t REG_DWORD /d " + std::to_string(dpi) + " /f";
    // Deleting a value that is not there fails, and is what is wanted.
    if (std::system((command + " >/dev/null 2>&1").c_str()) != 0 && dpi != 96)
        throw std::runtime_error("LogPixels could not be set");
}

namespace {

// Starts wine with the arguments in the folder, its output into output if that is a
// file descriptor and its errors into errors, with WINEDEBUG set to wineDebug if given.
pid_t spawn(const std::vector<std::string>& arguments, const fs::path& folder, int output, int errors = -1,
            const char* wineDebug = nullptr)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Only the child changes its folder; the test process keeps its own working directory.
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    if (output >= 0)
        posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    if (errors >= 0)
        posix_spawn_file_actions_adddup2(&actions, errors, STDERR_FILENO);
    // The pointers borrow the caller's strings, which outlive the posix_spawnp call.
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    // An inherited WINEDEBUG is left out when a new one is given, so the child does not get two
    // entries of that name.
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable)
        if (!wineDebug || std::string(*variable).rfind("WINEDEBUG=", 0) != 0)
            variables.push_back(*variable);
    if (wineDebug)
        variables.push_back(std::string("WINEDEBUG=") + wineDebug);
    // Pointers are taken only once variables is complete, since a later push_back could move the
    // strings and leave them dangling.
    std::vector<char*> envp;
    for (std::string& variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    pid_t pid = -1;
    const int failed = posix_spawnp(&pid, "wine", &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed)
        throw std::runtime_error("wine could not be started");
    return pid;
}

} // namespace

Program::Program(const fs::path& workFolder)
    : pid_(spawn({"wine", (win32Build() / "paarfix.exe").string()}, workFolder, -1))
{
}

Program::Program(const fs::path& workFolder, const fs::path& wineLog)
{
    const int log = open(wineLog.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (log < 0)
        throw std::runtime_error("no log file for Wine");
    pid_ = spawn({"wine", (win32Build() / "paarfix.exe").string()}, workFolder, -1, log, "-all,fixme+all");
    // The child holds its own duplicate as its standard error, so closing this one does not cut
    // the log off.
    close(log);
}

Program::~Program()
{
    // running() reaps a program that has already ended, so the kill goes only to a pid that is
    // still this child's.
    if (running()) {
        kill(pid_, SIGKILL);
        waitpid(pid_, &status_, 0);
    }
}

bool Program::running()
{
    // -1 means not reaped yet. Once a status is stored waitpid must not be asked again: it would
    // fail for the reaped child, and that would read as still running.
    if (status_ != -1)
        return false;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
        // An exit with 3 gives 3; an end by SIGKILL, signal 9, gives 137, as a shell reports it.
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return false;
    }
    return true;
}

int Program::waitForExit(double seconds)
{
    eventually([this] { return !running(); }, seconds);
    return running() ? -1 : status_;
}

int runWine(const std::vector<std::string>& arguments, double seconds)
{
    std::vector<std::string> argv{"wine"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    const pid_t pid = spawn(argv, fs::current_path(), -1);
    int status = 0;
    const bool ended = eventually([&] { return waitpid(pid, &status, WNOHANG) == pid; }, seconds);
    if (!ended) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

fs::path hostPath(const std::string& windowsPath)
{
    const char* prefix = std::getenv("WINEPREFIX");
    if (!prefix || windowsPath.size() < 3 || (windowsPath[0] != 'C' && windowsPath[0] != 'c') || windowsPath[1] != ':')
        throw std::runtime_error("no path on drive C: of a prefix: " + windowsPath);
    std::string rest = windowsPath.substr(3);
    for (char& ch : rest)
        if (ch == '\\')
            ch = '/';
    return fs::path(prefix) / "drive_c" / rest;
}

Fields probe(const std::vector<std::string>& arguments)
{
    // Into a file, not a pipe: a Wine service that the probe's start brings up would
    // hold a pipe open long after the probe has ended.
    char name[] = "/tmp/paarfix-probe-XXXXXX";
    const int file = mkstemp(name);
    if (file < 0)
        throw std::runtime_error("no file for the probe's output");
    std::vector<std::string> argv{"wine", (win32Build() / "paarfix_probe.exe").string()};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    const pid_t pid = spawn(argv, fs::current_path(), file);
    int status = 0;
    waitpid(pid, &status, 0);
    std::string output;
    std::array<char, 4096> buffer;
    // The child wrote through the same open file and moved the shared offset to the end, so
    // reading has to start again from the front.
    lseek(file, 0, SEEK_SET);
    for (ssize_t got; (got = read(file, buffer.data(), buffer.size())) > 0;)
        output.append(buffer.data(), static_cast<std::size_t>(got));
    close(file);
    unlink(name);
    Fields fields;
    std::size_t start = 0;
    while (start < output.size()) {
        std::size_t end = output.find('\n', start);
        if (end == std::string::npos)
            end = output.size();
        std::string line = output.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Splits at the first equals sign, so a value may contain more of them. Lines without one
        // are dropped, and a repeated key keeps its last value.
        if (const auto equals = line.find('='); equals != std::string::npos)
            fields[line.substr(0, equals)] = line.substr(equals + 1);
        start = end + 1;
    }
    return fields;
}

bool eventually(const std::function<bool()>& condition, double seconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        if (condition())
            return true;
        // The time is checked only after a failed try, so the condition runs at least once even
        // with zero seconds, and never again after it has held.
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

} // namespace wintest
