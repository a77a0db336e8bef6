// The installer, silent: what it puts in place and registers, the program started
// from its shortcut, what its uninstaller leaves behind (nothing), and an
// installation over an earlier one elsewhere, with the desktop shortcut.
#include <fstream>
#include <iterator>
#include <set>

#include "fixture.h"

namespace wintest {
namespace {

namespace fs = std::filesystem;

std::string contents(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Every file below the folder, by its path relative to it.
std::set<std::string> filesBelow(const fs::path& folder)
{
    std::set<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files.insert(fs::relative(entry.path(), folder).generic_string());
    return files;
}

class InstallerTest : public Win32Test {
protected:
    void SetUp() override
    {
        for (const auto& entry : fs::directory_iterator(win32Build()))
            if (entry.path().filename().string().ends_with("-setup.exe"))
                setup_ = entry.path();
        ASSERT_FALSE(setup_.empty()) << "no installer in " << win32Build();
        const Fields folders = probe({"folders"});
        programs_ = folders.at("folder.programs");
        desktop_ = folders.at("folder.desktop");
        defaultFolder_ = folders.at("folder.localappdata") + "\\Programs\\Paarfix";
        ASSERT_EQ(probe({"entry"}).count("entry.DisplayName"), 0u) << "an earlier case left an installation";
    }

    // A case that failed half-way leaves neither the program running nor an
    // installation behind for the next one.
    void TearDown() override
    {
        if (x().shows("Paarfix"))
            std::system("wine taskkill /f /im paarfix.exe >/dev/null 2>&1");
        const Fields entry = probe({"entry"});
        if (entry.count("entry.InstallLocation")) {
            const std::string folder = entry.at("entry.InstallLocation");
            runWine({folder + "\\Deinstallieren.exe", "/S"});
            eventually([&] { return !fs::exists(hostPath(folder)); });
        }
        Win32Test::TearDown();
    }

    void install(std::vector<std::string> options)
    {
        options.insert(options.begin(), {setup_.string(), "/S"});
        ASSERT_EQ(runWine(options), 0);
    }

    // Runs the uninstaller that the entry names, silently, and waits until it is done:
    // it copies itself away and ends at once, and the copy removes the folder.
    void uninstall(const std::string& folder)
    {
        const Fields entry = probe({"entry"});
        ASSERT_EQ(entry.at("entry.QuietUninstallString"), "\"" + folder + "\\Deinstallieren.exe\" /S");
        ASSERT_EQ(runWine({folder + "\\Deinstallieren.exe", "/S"}), 0);
        EXPECT_TRUE(eventually([&] { return !fs::exists(hostPath(folder)); })) << folder << " stays";
    }

    // The folder holds the program, its pictures and texts as the build has them, the
    // uninstaller, and nothing else.
    void expectInstalledIn(const std::string& folder)
    {
        const fs::path installed = hostPath(folder);
        std::set<std::string> expected{"paarfix.exe", "autor@2x.bmp", "LICENSE.txt", "LIESMICH.txt",
                                       "Deinstallieren.exe"};
        for (const std::string& picture : filesBelow(sourceDir() / "Bilder")) {
            expected.insert("Bilder/" + picture);
            EXPECT_EQ(contents(installed / "Bilder" / picture), contents(sourceDir() / "Bilder" / picture)) << picture;
        }
        EXPECT_EQ(filesBelow(installed), expected);
        EXPECT_EQ(contents(installed / "paarfix.exe"), contents(win32Build() / "paarfix.exe"));
        EXPECT_EQ(contents(installed / "autor@2x.bmp"), contents(sourceDir() / "resources" / "autor@2x.bmp"));
        const std::string licence = contents(installed / "LICENSE.txt");
        EXPECT_NE(licence.find("MIT License\r\n"), std::string::npos);
        EXPECT_NE(contents(installed / "LIESMICH.txt").find("Bilder"), std::string::npos);
    }

    // A shortcut that starts the installed program in its own folder.
    void expectShortcut(const std::string& link, const std::string& folder)
    {
        const Fields shortcut = probe({"shortcut", link});
        EXPECT_EQ(shortcut.at("shortcut.target"), folder + "\\paarfix.exe") << link;
        EXPECT_EQ(shortcut.at("shortcut.folder"), folder) << link;
        EXPECT_EQ(shortcut.at("shortcut.icon"), folder + "\\paarfix.exe,0") << link;
    }

    void expectEntry(const std::string& folder)
    {
        const Fields entry = probe({"entry"});
        EXPECT_EQ(entry.at("entry.DisplayName"), "Paarfix");
        EXPECT_EQ(entry.at("entry.DisplayVersion"), PAARFIX_VERSION);
        EXPECT_EQ(entry.at("entry.Publisher"), probe({"version", setup_.string()}).at("version.CompanyName"));
        EXPECT_EQ(entry.at("entry.DisplayIcon"), folder + "\\paarfix.exe,0");
        EXPECT_EQ(entry.at("entry.InstallLocation"), folder);
        EXPECT_EQ(entry.at("entry.UninstallString"), "\"" + folder + "\\Deinstallieren.exe\"");
        std::uintmax_t bytes = 0;
        for (const auto& file : fs::recursive_directory_iterator(hostPath(folder)))
            if (file.is_regular_file())
                bytes += file.file_size();
        // In KiB, each file's size rounded on its own.
        const long kib = std::stol(entry.at("entry.EstimatedSize"));
        EXPECT_NEAR(static_cast<double>(kib), static_cast<double>(bytes) / 1024, 120);
    }

    fs::path setup_;
    std::string programs_, desktop_, defaultFolder_;
};

TEST_F(InstallerTest, SilentInstallPutsEverythingInPlaceTheShortcutStartsTheBoardAndUninstallLeavesNothing)
{
    install({});
    expectInstalledIn(defaultFolder_);
    const std::string startMenu = programs_ + "\\Paarfix.lnk";
    expectShortcut(startMenu, defaultFolder_);
    EXPECT_FALSE(fs::exists(hostPath(desktop_ + "\\Paarfix.lnk"))) << "a desktop shortcut unasked for";
    expectEntry(defaultFolder_);

    // Opened from the shortcut as the Explorer opens it, the program finds its
    // pictures: no error box, the board's card backs.
    x().moveTo(0, 0);
    ASSERT_EQ(probe({"open", startMenu}).at("opened"), "1");
    waitForMainWindow();
    EXPECT_EQ(probe({"box"}).count("box.text"), 0u);
    const Pixels back = decoded(pictures::Spielkarten, 0);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 6; ++col)
            EXPECT_TRUE(cellShows(col, row, back)) << col << "," << row;
    x().key("F4", {"Alt_L"});
    waitForBox("Bestätigung");
    x().key("j");
    waitForBox("Information");
    x().key("Return");
    waitUntilGone("Paarfix");

    uninstall(defaultFolder_);
    EXPECT_FALSE(fs::exists(hostPath(startMenu)));
    EXPECT_EQ(probe({"entry"}).at("entry"), "none");
}

TEST_F(InstallerTest, InstallingOverAnEarlierInstallationElsewhereReplacesItAndTheDesktopShortcutComesOnRequest)
{
    const std::string earlier = "C:\\Spiele\\Paarfix";
    install({"/D=" + earlier});
    expectInstalledIn(earlier);
    ASSERT_EQ(std::system("wine reg add 'HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Paarfix'"
                          " /v DisplayVersion /d 1.0.0 /f >/dev/null 2>&1"),
              0);

    install({"/DESKTOP", "/D=" + defaultFolder_});
    EXPECT_FALSE(fs::exists(hostPath(earlier))) << "the earlier installation stays";
    expectInstalledIn(defaultFolder_);
    expectEntry(defaultFolder_);
    expectShortcut(programs_ + "\\Paarfix.lnk", defaultFolder_);
    expectShortcut(desktop_ + "\\Paarfix.lnk", defaultFolder_);

    uninstall(defaultFolder_);
    EXPECT_FALSE(fs::exists(hostPath(programs_ + "\\Paarfix.lnk")));
    EXPECT_FALSE(fs::exists(hostPath(desktop_ + "\\Paarfix.lnk")));
    EXPECT_EQ(probe({"entry"}).at("entry"), "none");
}

} // namespace
} // namespace wintest
