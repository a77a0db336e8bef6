// The program and the probe under Wine: starting them in a working folder, waiting
// for what they show, and the probe's answers as key=value fields.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace wintest {

using Fields = std::map<std::string, std::string>;

// Where the cross-built programs and the pictures are: $PAARFIX_WIN32_BUILD or the
// windows-x64 build folder of this checkout.
std::filesystem::path win32Build();
std::filesystem::path sourceDir();

// The path as Wine's Windows programs see it (drive Z: is the root).
std::string windowsPath(const std::filesystem::path& path);

// A temporary working folder with a copy of the four picture folders (the 52 files
// the program reads and their twice-size files) and the author picture's twice-size
// file, as the zip has them; removed with the object.
class WorkFolder {
public:
    WorkFolder();
    ~WorkFolder();
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // A picture file of the copy, by its set folder and name without ".bmp"; its
    // twice-size file with sharp.
    std::filesystem::path picture(const std::string& folder, const std::string& name, bool sharp = false) const;

private:
    std::filesystem::path path_;
};

// paarfix.exe running under Wine with the folder as its working folder; killed with
// the object if it still runs.
class Program {
public:
    explicit Program(const std::filesystem::path& workFolder);
    // The same, with Wine's notes of the functions it only stands in for (its fixme
    // class) written to the log, as WINEDEBUG=fixme+all gives them.
    Program(const std::filesystem::path& workFolder, const std::filesystem::path& wineLog);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    bool running();
    // The exit status once the program has ended within the seconds; -1 if it has not.
    int waitForExit(double seconds);

private:
    pid_t pid_ = -1;
    int status_ = -1;
};

// Runs wine with the arguments (a Windows program and its own) in the working folder
// and gives its exit status once it has ended, -1 if it still runs after the seconds
// (it is killed then).
int runWine(const std::vector<std::string>& arguments, double seconds = 60);

// Where a path on the prefix's drive C: ("C:\\users\\...") lies on the host.
std::filesystem::path hostPath(const std::string& windowsPath);

// Sets the DPI that Wine gives every program started after it (LogPixels in the
// prefix's registry); 96 removes the setting.
void setScreenDpi(int dpi);

// Runs the probe with its arguments and gives its fields.
Fields probe(const std::vector<std::string>& arguments);

// Polls until condition holds, for at most the seconds (a bound against a hang, not a
// measure: every wait ends as soon as the condition is met); gives its last value.
bool eventually(const std::function<bool()>& condition, double seconds = 20);

} // namespace wintest
