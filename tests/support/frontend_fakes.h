// Test doubles for the program's core: a board and main window that record every
// operation in one list, and picture files held in memory.
#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "bmp_builder.h"
#include "program/main_window_core.h"
#include "rtl/cp1252.h"
#include "rtl/errors.h"

namespace testing_frontend {

// The board grid and the main window of a front-end, recording what the core asks
// of them, in order, into ops.
class RecordingFrontEnd : public program::Board, public program::MainWindow {
public:
    std::vector<std::string> ops;
    bool answerYes = false;

    // The operations since the last call.
    std::vector<std::string> take()
    {
        auto out = std::move(ops);
        ops.clear();
        return out;
    }

    void repaintBoard() override { ops.push_back("repaint"); }
    void armTimer() override { ops.push_back("arm"); }
    void disarmTimer() override { ops.push_back("disarm"); }
    void setBoardEnabled(bool enabled) override { ops.push_back(enabled ? "board on" : "board off"); }
    void setBoardHandCursor() override { ops.push_back("hand"); }
    void setDefaultColWidth(int width) override { ops.push_back("col width " + std::to_string(width)); }
    void setDefaultRowHeight(int height) override { ops.push_back("row height " + std::to_string(height)); }
    void setHeight(int height) override { ops.push_back("height " + std::to_string(height)); }
    void setWidth(int width) override { ops.push_back("width " + std::to_string(width)); }

    void showInformation(const std::string& text) override { ops.push_back("info " + text); }
    bool askYesNo(const std::string& text) override
    {
        ops.push_back("ask " + text);
        return answerYes;
    }
    void setSpielbeginnEnabled(bool enabled) override { ops.push_back(enabled ? "start on" : "start off"); }
    void writeStatusFields(const std::string& v, const std::string& f, const std::string& t) override
    {
        ops.push_back("status " + v + "," + f + "," + t);
    }
    void checkSetEntry(const pictures::TBildSatz& satz) override { ops.push_back(std::string("check ") + satz.name); }
    void setOuterWidth(int width) override { ops.push_back("window width " + std::to_string(width)); }
    void showRegelnBox() override { ops.push_back("show RegelnBox"); }
    void showInfoBox() override { ops.push_back("show InfoBox"); }
    void closeWindow() override { ops.push_back("close"); }
};

// Picture files by program path (Windows-1252, backslashes). A path with no file
// cannot be opened, as a missing file on disk; every read is recorded.
class MemoryFiles : public bitmap::FileSystem {
public:
    std::map<std::string, std::string> files;
    mutable std::vector<std::string> reads;

    std::vector<std::uint8_t> readFile(const std::string& path, std::size_t limit) const override
    {
        reads.push_back(path);
        const auto found = files.find(path);
        if (found == files.end())
            throw rtl::EFOpenError(rtl::cp1252ToUtf8(path));
        const std::string& bytes = found->second;
        return {bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(std::min(bytes.size(), limit + 1))};
    }
};

// A solid w × h 24-bit picture file of colour 0xRRGGBB.
inline std::string solidBmp(int w, int h, std::uint32_t colour)
{
    bmptest::BmpFile f;
    f.width = w;
    f.height = h;
    f.pixels = bmptest::packRows(24, std::vector<std::vector<std::uint32_t>>(
                                         static_cast<std::size_t>(h), std::vector<std::uint32_t>(static_cast<std::size_t>(w), colour)));
    return bmptest::bytes(f);
}

// The colour tests give slot n of the set at index set of pictures::BildSaetze.
inline std::uint32_t colourOf(int set, int n)
{
    return std::uint32_t(20 + 15 * n) << 16 | std::uint32_t(40 + 50 * set) << 8 | std::uint32_t(250 - 15 * n);
}

// Writes the thirteen pictures of every set, each solid in its own colour.
inline void writeAllSets(MemoryFiles& files)
{
    for (std::size_t set = 0; set < pictures::BildSaetze.size(); ++set) {
        const pictures::TBildSatz& satz = *pictures::BildSaetze[set];
        for (int n = 0; n < pictures::Bildzahl; ++n)
            files.files[pictures::Pfad(satz, n)] = solidBmp(satz.cellWidth, satz.cellHeight, colourOf(int(set), n));
    }
}

} // namespace testing_frontend
