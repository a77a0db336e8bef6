// The program right after start: the board, the menu, the status fields and the
// window itself, and the order in which the program builds its windows.
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>

#include "modal_responder.h"
#include "played_frames.h"
#include "program_fixture.h"

namespace {

using uitest::ProgramTest;

// The menu as text: one line an entry, "-" for a separator, " >" for a drop-down,
// "(*)" and "( )" for checked and unchecked radio entries, "(greyed)" when disabled.
QString describe(const QList<QAction*>& actions, const QString& indent = {})
{
    // A submenu's lines follow right after its own entry, two spaces deeper, so the text reads
    // from top to bottom like the opened menu: "&Datei >" comes first, then "  &neu mischen".
    // Every entry ends in a newline, the last one too.
    QString out;
    for (QAction* a : actions) {
        QString line = indent + (a->isSeparator() ? QStringLiteral("-") : a->text());
        if (a->menu())
            line += QStringLiteral(" >");
        // A checkable entry gets its mark whether it belongs to a radio group or not, so this text
        // alone does not prove the group; the menu test looks at the action group separately.
        if (a->isCheckable())
            line += a->isChecked() ? QStringLiteral(" (*)") : QStringLiteral(" ( )");
        if (!a->isEnabled())
            line += QStringLiteral(" (greyed)");
        out += line + u'\n';
        if (a->menu())
            out += describe(a->menu()->actions(), indent + QStringLiteral("  "));
    }
    return out;
}

// Appends the entries depth first, each parent before its children. The list is never cleared
// here, which lets the recursion fill one shared list; the caller has to pass it empty.
void collect(const QList<QAction*>& actions, QList<QAction*>& all)
{
    for (QAction* a : actions) {
        all << a;
        if (a->menu())
            collect(a->menu()->actions(), all);
    }
}

TEST_F(ProgramTest, MenuTreeWithItsInitialStates)
{
    // The tree is compared as one string, so a missing, additional, renamed or moved entry fails
    // as well as a wrong state.
    EXPECT_EQ(describe(w().menuBar()->actions()).toStdString(),
              "&Datei >\n"
              "  &neu mischen\n"
              "  &Abbruch\n"
              "  -\n"
              "  &Beenden\n"
              "&Spielbeginn (greyed)\n"
              "&Bilderwahl >\n"
              "  &Computer ( )\n"
              "  &Tiere ( )\n"
              "  &Spielkarten (*)\n"
              "  &Urlaub ( )\n"
              "&Hilfe >\n"
              "  &Tips\n"
              "  -\n"
              "  &Info\n");

    // The named components are the entries of that tree.
    EXPECT_EQ(w().menuBar()->actions(),
              (QList<QAction*>{w().Datei->menuAction(), w().Spielbeginn, w().Bilderwahl->menuAction(),
                               w().Hilfe->menuAction()}));
    EXPECT_EQ(w().Datei->actions(), (QList<QAction*>{w().NeuMischen, w().Abbruch, w().N1, w().Beenden}));
    EXPECT_EQ(w().Bilderwahl->actions(), (QList<QAction*>{w().SetEntry(pictures::Computer), w().SetEntry(pictures::Tiere), w().SetEntry(pictures::Spielkarten), w().SetEntry(pictures::Urlaub)}));
    EXPECT_EQ(w().Hilfe->actions(), (QList<QAction*>{w().Tips, w().N2, w().Info}));

    // One radio group: an exclusive group is what makes the menu draw a bullet.
    QActionGroup* group = w().SetEntry(pictures::Spielkarten)->actionGroup();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->exclusionPolicy(), QActionGroup::ExclusionPolicy::Exclusive);
    EXPECT_EQ(group->actions(), (QList<QAction*>{w().SetEntry(pictures::Computer), w().SetEntry(pictures::Tiere), w().SetEntry(pictures::Spielkarten), w().SetEntry(pictures::Urlaub)}));

    QList<QAction*> all;
    collect(w().menuBar()->actions(), all);
    // The list also holds the drop-downs and separators, so a shortcut on any of these fails too.
    // Access keys such as Alt+S come from the ampersand in the text and are not shortcuts in this
    // sense.
    for (QAction* a : all)
        EXPECT_TRUE(a->shortcuts().isEmpty()) << a->text().toStdString() << " has a shortcut";
}

TEST_F(ProgramTest, WindowCaptionSizeAndIcon)
{
    EXPECT_EQ(w().windowTitle(), "Paarfix");
    // The height of the menu bar depends on style and font, so it is measured, and the expected
    // window height is built from it. Only the client area below it has fixed numbers, 463 by 450.
    const int bar = w().menuBar()->height();
    EXPECT_GT(bar, 0);
    EXPECT_EQ(w().menuBar()->geometry().top(), 0);
    EXPECT_EQ(w().Client()->geometry(), QRect(0, bar, 463, 450)) << "the client area lies right below the menu bar";
    EXPECT_EQ(w().size(), QSize(463, bar + 450));
    EXPECT_EQ(w().minimumSize(), w().maximumSize()) << "the window has a fixed size";
    EXPECT_EQ(w().maximumSize(), w().size());

    const Qt::WindowFlags flags = w().windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint) << "without it the platform adds its own buttons";

    ASSERT_FALSE(w().windowIcon().isNull());
    EXPECT_FALSE(w().windowIcon().pixmap(32, 32).isNull());

    // Green ground between the board and the status fields, and at the corners.
    const QImage client = w().Client()->grab().toImage();
    // The points avoid every component: the board ends at x 450 and y 404, and the status fields
    // reach from y 416 to 437. So (200, 408) lies in the gap between them, (455, 200) right of the
    // board, and the other two in the corners.
    for (const QPoint p : {QPoint(2, 2), QPoint(460, 447), QPoint(200, 408), QPoint(455, 200)})
        EXPECT_EQ(client.pixelColor(p), QColor(0, 128, 0)) << p.x() << "," << p.y();

    EXPECT_EQ(w().Tisch().geometry(), QRect(8, 8, 442, 396));
    EXPECT_EQ(w().LabeledEditV->geometry(), QRect(64, 416, 25, 21));
    EXPECT_EQ(w().LabeledEditF->geometry(), QRect(232, 416, 25, 21));
    EXPECT_EQ(w().LabeledEditT->geometry(), QRect(416, 416, 25, 21));
    EXPECT_EQ(w().LabeledEditV->EditLabel()->text(), "Versuch");
    EXPECT_EQ(w().LabeledEditF->EditLabel()->text(), "Fehler");
    EXPECT_EQ(w().LabeledEditT->EditLabel()->text(), "Treffer");
}

TEST_F(ProgramTest, StartsWithCardBacksOnADisabledBoard)
{
    const QImage board = uitest::painted(w());
    // Cells are given as column, then row, while the loops run row by row. Picture 0 is the card
    // back.
    for (int r = 0; r < game::Zeilen; ++r)
        for (int c = 0; c < game::Spalten; ++c)
            EXPECT_TRUE(uitest::cellShows(w(), board, {c, r}, 0)) << "cell " << c << "," << r << " shows no card back";
    EXPECT_TRUE(uitest::allBacks(w(), uitest::onScreen(w()))) << "and the screen shows them";

    for (auto* field : {w().LabeledEditV, w().LabeledEditF, w().LabeledEditT}) {
        EXPECT_TRUE(field->text().isEmpty());
        EXPECT_TRUE(field->isReadOnly());
    }
    EXPECT_FALSE(w().Uhr().Enabled()) << "the board setup disarms the timer";

    // Presses of any button reach nothing: no card turns, no cell becomes current.
    const uitest::Snapshot before(w());
    // Qt delivers no mouse input to a disabled widget, and this is what keeps the board still
    // before the game starts. The click goes to cell (3, 2), not to the current cell (0, 0), so a
    // press that got through would show in Col and Row.
    EXPECT_FALSE(w().Tisch().isEnabled());
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        uitest::click(w(), {3, 2}, button);
    // The double click is sent past the click helper, straight to the grid. With cells of 71 by 96
    // the point (150, 150) lies outside the first column and the first row, so it too would move
    // the current cell.
    QTest::mouseDClick(&w().Tisch(), Qt::LeftButton, {}, platform::TDrawGrid::clientToWidget({150, 150}));
    EXPECT_TRUE(before == uitest::Snapshot(w()));
    EXPECT_EQ(w().Tisch().Col(), 0);
    EXPECT_EQ(w().Tisch().Row(), 0);
    EXPECT_FALSE(w().Tisch().hasFocus());
    EXPECT_TRUE(uitest::allBacks(w(), uitest::onScreen(w())));
}

TEST_F(ProgramTest, GreyedSpielbeginnTakesNeitherClickNorAccessKey)
{
    QMenuBar* bar = w().menuBar();
    const QPoint entry = bar->actionGeometry(w().Spielbeginn).center();
    // Access keys work only in the active window. Without this wait the Alt+S below could fail to
    // start the game merely for lack of activation, and the check would prove nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w()));

    QTest::mouseClick(bar, Qt::LeftButton, {}, entry);
    QTest::keyClick(&w(), Qt::Key_S, Qt::AltModifier);
    QTest::qWait(150);  // the menu bar releases a key-triggered entry after 100 ms
    EXPECT_FALSE(w().Tisch().isEnabled());

    // Once a deal has enabled it, the same click and the same key do start the game.
    w().NeuMischen->trigger();
    // The position taken above still holds, as dealing changes the state of the entry but not the
    // layout of the bar.
    QTest::mouseClick(bar, Qt::LeftButton, {}, entry);
    EXPECT_TRUE(w().Tisch().isEnabled()) << "a click on the bar runs Spielbeginn";

    // The responder has to be ready before the trigger, because the question box is modal and
    // keeps the trigger from returning until someone answers it.
    testsupport::ModalResponder responder;
    responder.clickButton("&Ja");
    w().Abbruch->trigger();
    ASSERT_TRUE(responder.waitUntilDone());
    // A new deal disables the board again. This gives the key its own starting point; otherwise
    // the board would still be enabled from the click and the last check would pass without the
    // key.
    w().NeuMischen->trigger();
    ASSERT_FALSE(w().Tisch().isEnabled());
    // The offscreen platform has no window manager to hand the activation back
    // when a box closes.
    w().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w()));
    QTest::keyClick(&w(), Qt::Key_S, Qt::AltModifier);
    // The menu bar runs an entry chosen by key only after a short delay, so the result is waited
    // for here, while the click above could be checked at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return w().Tisch().isEnabled(); }, 2000)) << "Alt+S runs Spielbeginn";
}

// Qt draws some texts itself, such as the status fields' context menu; they are
// German like the rest of the program, whatever the locale of the test run.
TEST_F(ProgramTest, TheContextMenuOfAStatusFieldIsGerman)
{
    QStringList entries;
    QTimer poll;
    // The timer looks for an open popup every 10 ms, so the entries are read even if opening the
    // menu holds up the caller. It closes the menu and stops itself after the first find, so no
    // entry is listed twice.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* a : menu->actions())
                if (!a->isSeparator())
                    entries << a->text();
            menu->close();
            poll.stop();
        }
    });
    poll.start(10);
    auto* field = w().LabeledEditV;
    // The click goes to the window handle and not to the field, because Qt makes the context menu
    // event out of a right press that arrives at the window. A click sent directly to the widget
    // would open no menu. The field's centre is therefore mapped to window coordinates.
    QTest::mouseClick(w().windowHandle(), Qt::RightButton, {}, field->mapTo(&w(), field->rect().center()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !entries.isEmpty(); }, 5000)) << "no context menu opened";
    poll.stop();
    // A read-only field offers only copying and selecting all. The tab separates the text from the
    // key shown beside it, and "Strg" shows that the key names are translated too.
    EXPECT_EQ(entries, (QStringList{"&Kopieren\tStrg+C", "Alles auswählen\tStrg+A"}));
}

// Under a window manager the frame comes once the window is mapped: the window is
// then centred anew by it, outer frame and all.
TEST(ProgramStart, TheMainWindowIsCentredByItsOuterFrameAlsoWhenTheFrameComesLate)
{
    testsupport::PlayedFrames frames;
    uitest::StartedProgram program(testsupport::fullPictureFolder(), uitest::MainWindowAlone{});
    ui::TPaarfix& w = program.w();
    ASSERT_NO_FATAL_FAILURE(program.show());
    // The margins are left, top, right and bottom, so the frame is 24 pixels thicker at the top
    // than at the bottom. A window centred without regard to it would sit with its outer frame 12
    // pixels too high, which the check below would notice.
    frames.frameArrives(w, QMargins(10, 34, 10, 10));
    EXPECT_TRUE(testsupport::centredIn(frames.outer(w), w.screen()->availableGeometry()));
}

// Records every widget as it is created, in order.
class CreationRecorder : public QObject {
public:
    std::vector<QObject*> created;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Qt sends this event from the constructor of the QWidget base, when the derived window is
        // not finished. Only the address is stored, therefore, and nothing is asked of the object.
        // Child widgets are recorded as well, so the places of the windows need not be
        // consecutive.
        if (event->type() == QEvent::Create)
            created.push_back(watched);
        // False passes the event on; true would keep it from the widget.
        return false;
    }
};

TEST(ProgramStart, BuildsTheMainWindowFirstAndTheHelpWindowsHidden)
{
    CreationRecorder recorder;
    // A filter on the application sees the events of every widget, even of those not yet built. It
    // comes off right after the start, so the list holds nothing made later.
    qApp->installEventFilter(&recorder);
    auto program = std::make_unique<uitest::StartedProgram>();
    qApp->removeEventFilter(&recorder);
    ui::TProgramm* programm = &program->programm();

    const auto place = [&](QObject* window) {
        // The place is the index in the order of creation, or -1 for a window that was never
        // recorded. A -1 cannot slip through: the main window must be at 0, and each later window
        // must have a greater place than the one before.
        const auto it = std::find(recorder.created.begin(), recorder.created.end(), window);
        return it == recorder.created.end() ? -1 : static_cast<int>(it - recorder.created.begin());
    };
    const int paarfix = place(&programm->Paarfix());
    const int infoBox = place(&programm->InfoBox());
    const int autor = place(&programm->Autor());
    const int regelnBox = place(&programm->RegelnBox());
    EXPECT_EQ(paarfix, 0) << "the main window is the first widget built";
    EXPECT_LT(paarfix, infoBox);
    EXPECT_LT(infoBox, autor);
    EXPECT_LT(autor, regelnBox);

    for (QWidget* window : std::initializer_list<QWidget*>{&programm->Paarfix(), &programm->InfoBox(), &programm->Autor(),
                                                           &programm->RegelnBox()})
        EXPECT_FALSE(window->isVisible()) << window->objectName().toStdString() << " is shown before the loop runs";

    std::vector<std::string> destroyed;
    // Each callback copies its name, as the loop variables are gone when the signal comes, but
    // refers to the shared list, which must still exist at the reset below.
    for (auto [window, name] : {std::pair<QObject*, const char*>{&programm->Paarfix(), "Paarfix"},
                                {&programm->InfoBox(), "InfoBox"},
                                {&programm->Autor(), "Autor"},
                                {&programm->RegelnBox(), "RegelnBox"}})
        QObject::connect(window, &QObject::destroyed, [&destroyed, name = name] { destroyed.push_back(name); });
    // The program is held by a pointer so that it can be destroyed here, inside the test, with the
    // list still there to record it. The windows go in the reverse order of their building.
    program.reset();
    EXPECT_EQ(destroyed, (std::vector<std::string>{"RegelnBox", "Autor", "InfoBox", "Paarfix"}));
}

TEST(ProgramStart, MissingFirstPictureShowsTheErrorBoxBeforeTheWindowOpens)
{
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());

    bool mainWindowShown = false;
    bool helpWindowsBuilt = false;
    testsupport::ModalResponder responder;
    // This runs while the box is open, hence in the middle of the program's construction below.
    // What it sees is kept in flags and checked after the start has returned.
    responder.act([&](QWidget* box) {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (qobject_cast<ui::TPaarfix*>(top) && top->isVisible())
                mainWindowShown = true;
            if (qobject_cast<help::TModalForm*>(top))
                helpWindowsBuilt = true;
        }
        auto* messageBox = qobject_cast<QMessageBox*>(box);
        ASSERT_NE(messageBox, nullptr);
        messageBox->button(QMessageBox::Ok)->click();
    });
    uitest::StartedProgram program(empty.path());
    ASSERT_TRUE(responder.waitUntilDone());
    ASSERT_EQ(responder.boxes().size(), 1u);
    const testsupport::BoxRecord& box = responder.boxes()[0];
    EXPECT_EQ(box.caption, "Ui_tests");
    // The box shows the message of the load error with a full stop added.
    EXPECT_EQ(box.text, "Datei .\\Bilder\\SpielKarten\\Deckblatt.bmp kann nicht geöffnet werden.");
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_FALSE(mainWindowShown);
    EXPECT_FALSE(helpWindowsBuilt) << "the error box comes while the main window is being built";

    // The rest of FormCreate did not run: no board setup.
    ui::TPaarfix& w = program.w();
    ASSERT_NO_FATAL_FAILURE(program.show());
    for (int r = 0; r < game::Zeilen; ++r)
        for (int c = 0; c < game::Spalten; ++c)
            EXPECT_EQ(w.Spielstand().Karten(c, r), (game::TKarte{0, false})) << c << "," << r;
    // An ordinary start ends with this entry greyed and the timer disarmed. Both are still on
    // here, which shows that the board setup was never reached.
    EXPECT_TRUE(w.Spielbeginn->isEnabled());
    EXPECT_TRUE(w.Uhr().Enabled()) << "the timer stays armed as the window built it";
    // The first slot got its object before the file was read, so it holds an empty picture. The
    // load stopped there, and the later slots have no object at all.
    ASSERT_NE(w.Bilder()[0], nullptr);
    EXPECT_TRUE(w.Bilder()[0]->Empty());
    for (int n = 1; n < pictures::Bildzahl; ++n)
        EXPECT_EQ(w.Bilder()[n], nullptr) << "slot " << n;

    // Cells without a picture show the grid's fill.
    const QImage board = uitest::painted(w);
    const QColor fill = w.Tisch().palette().color(QPalette::Active, QPalette::Base);
    // The offset (30, 40) lies well inside a cell of 71 by 96, away from the grid lines.
    EXPECT_EQ(board.pixelColor(uitest::cellOrigin(w, 2, 1) + QPoint(30, 40)), fill);
    EXPECT_EQ(board.pixelColor(uitest::cellOrigin(w, 5, 3) + QPoint(30, 40)), fill);
}

// The board setup, which a failed start-up load skips, holds the run's one seeding
// of the generator; without it every such run would deal the same layouts.
TEST(ProgramStart, AFailedStartUpLoadStillGivesEveryRunItsOwnDeals)
{
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());

    // The layouts are copied out, because each program is destroyed at the end of its pass.
    std::vector<game::TKarten> deals;
    for (int run = 0; run < 2; ++run) {
        testsupport::ModalResponder responder;
        responder.closeBox();
        uitest::StartedProgram program(empty.path(), uitest::MainWindowAlone{});
        ui::TPaarfix& w = program.w();
        ASSERT_TRUE(responder.waitUntilDone());
        ASSERT_EQ(responder.boxes().size(), 1u) << "the error box shows as before";
        EXPECT_TRUE(w.Spielbeginn->isEnabled()) << "the rest of the board setup stays undone";
        EXPECT_TRUE(w.Uhr().Enabled());
        // Dealing works without any pictures, so the layout can be read even though the load
        // failed.
        w.NeuMischen->trigger();
        deals.push_back(w.Spielstand().Karten);
    }
    EXPECT_FALSE(deals[0] == deals[1]) << "two runs dealt the same layout";
}

} // namespace
