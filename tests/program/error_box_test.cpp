// The error box's caption and text rules and the guard that shows it.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "program/error_box.h"
#include "rtl/errors.h"

namespace {

// Checks the title and text rules through tables of input and result, and the guard through a box
// that keeps the texts it was given. A handler goes into the guard together with that box, and the
// kept texts show what became of whatever the handler threw. The fail switch makes the box throw
// as well, which tests the guard's last line of defence.
class RecordingErrorBox : public program::ErrorBox {
public:
    std::vector<std::string> shown;
    bool fail = false;

    void showError(const std::string& text) override
    {
        // Kept before the throw, so that a failing box still counts as shown once.
        shown.push_back(text);
        if (fail)
            throw std::runtime_error("no box");
    }
};

TEST(ErrorBox, TitleIsTheProgramFilesNameCapitalised)
{
    // Either slash ends the directory part, and only the last extension goes: "paarfix.tar.gz"
    // gives "Paarfix.tar". The letters after the first become small, as PAARFIX.EXE shows, and a
    // name that is nothing but a leading dot and its text stays whole.
    const struct {
        const char* file;
        const char* title;
    } cases[] = {
        {"/usr/lib/paarfix/paarfix", "Paarfix"},
        {"C:\\Spiele\\PAARFIX.EXE", "Paarfix"},
        {"build/tests/dialog_tests", "Dialog_tests"},
        {"paarfix.tar.gz", "Paarfix.tar"},
        {".hidden", ".hidden"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(program::ApplicationTitle(c.file), c.title) << c.file;
}

TEST(ErrorBox, FullStopIsAppendedAfterCharactersThatSortAfterIt)
{
    // The last character is compared with the full stop, 0x2E: ',' (0x2C) and ')' (0x29) sort
    // before it and get none, '/' (0x2F) and '7' (0x37) do. The final ß ends in a byte above 0x7F,
    // which a signed comparison would wrongly put before the stop.
    const struct {
        const char* message;
        const char* shown;
    } cases[] = {
        {"Bitmap ist ungültig", "Bitmap ist ungültig."},
        {"Geschafft!", "Geschafft!"},
        {"Ende.", "Ende."},
        {"Fehler 7", "Fehler 7."},
        {"a)", "a)"},
        {"a,", "a,"},
        {"Pfad a/", "Pfad a/."},
        {"Datei .\\Bilder\\Tiere\\Schildkröte.bmp kann nicht geöffnet werden ß",
         "Datei .\\Bilder\\Tiere\\Schildkröte.bmp kann nicht geöffnet werden ß."},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(program::ErrorBoxText(c.message), c.shown) << c.message;
}

TEST(ErrorBox, GuardShowsTheErrorEndsTheHandlerAndReturns)
{
    RecordingErrorBox box;
    bool rest = false;
    program::guarded(
        [&] {
            throw rtl::EInvalidGraphic();
            rest = true;
        },
        box);
    EXPECT_FALSE(rest);
    EXPECT_EQ(box.shown, (std::vector<std::string>{"Bitmap ist ungültig."}));
}

TEST(ErrorBox, GuardCatchesEveryKindOfThrownObjectAndShowsNothingWithoutOne)
{
    // A message passes through the full stop rule, so "Geschafft!" stays as it is. A thrown int or
    // C string gives the fixed text, even when the string itself could be read. Calling an empty
    // std::function would throw, yet the null handler must show nothing.
    const struct {
        const char* what;
        std::function<void()> handler;
        std::vector<std::string> shown;
    } cases[] = {
        {"range error", [] { throw rtl::ERangeError(); }, {"Fehler bei Bereichsprüfung."}},
        {"std error", [] { throw std::logic_error("Geschafft!"); }, {"Geschafft!"}},
        {"int", [] { throw 7; }, {"Unbekannter Fehler."}},
        {"C string", [] { throw "Fehler"; }, {"Unbekannter Fehler."}},
        {"no error", [] {}, {}},
        {"no handler", nullptr, {}},
    };
    for (const auto& c : cases) {
        RecordingErrorBox box;
        program::guarded(c.handler, box);
        EXPECT_EQ(box.shown, c.shown) << c.what;
    }
}

TEST(ErrorBox, ABoxThatFailsItselfStopsAtTheGuard)
{
    RecordingErrorBox box;
    box.fail = true;
    EXPECT_NO_THROW(program::guarded([] { throw rtl::EIntOverflow(); }, box));
    // One attempt only: the guard does not try to show the box's own error in the same box.
    EXPECT_EQ(box.shown.size(), 1u);
}

} // namespace
