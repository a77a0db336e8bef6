// The board and the status fields as a screen reader gets them through Qt's
// accessibility interfaces, in the real program: the 24 cells named as drawn, the
// current cell focused, a cell's press action, and the counters' values. The
// offscreen platform has no accessibility bridge, so Qt sends no accessibility
// events here; the test over AT-SPI (atspi_test.py) reads those.
#include <QAccessible>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "program_fixture.h"
#include "qt_printers.h"
#include "rtl/cp1252.h"
#include "held_timer.h"

namespace {

using testsupport::HeldTimer;

// Each test gets its own running program, with a HeldTimer in the main window, brought up to the
// state after a deal but before "Spielbeginn": all cards face down and the board not yet taking
// presses. A test that plays triggers Spielbeginn itself. What a screen reader would get is read
// through board(), cell(), name() and names(), and the expected faces come from the game's state
// through face(), so the two sides are compared independently.
class AccessibleBoardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        program = std::make_unique<uitest::StartedProgram>(testsupport::fullPictureFolder(),
                                                           uitest::MainWindowAlone{std::make_unique<HeldTimer>()});
        // Borrowed from program, so it is valid only until TearDown resets that.
        w = &program->w();
        // A fatal failure inside show() ends SetUp here, before the deal, and GoogleTest then
        // skips the test body but still runs TearDown.
        ASSERT_NO_FATAL_FAILURE(program->show());
        w->NeuMischen->trigger();
    }
    void TearDown() override { program.reset(); }

    QAccessibleInterface* board() { return QAccessible::queryAccessibleInterface(&w->Tisch()); }
    // cellAt wants the row first, while game::Cell and Karten put the column first.
    QAccessibleInterface* cell(game::Cell c) { return board()->tableInterface()->cellAt(c.row, c.col); }
    QString name(game::Cell c) { return cell(c)->text(QAccessible::Name); }
    // The name of the face dealt at the cell: its picture's file name.
    QString face(game::Cell c)
    {
        // Bild is the picture's number in the set and so the index into names. The names are
        // stored in cp1252 and must become UTF-8 before QString reads them.
        const int bild = w->Spielstand().Karten(c.col, c.row).Bild;
        return QString::fromStdString(rtl::cp1252ToUtf8(pictures::Spielkarten.names[static_cast<std::size_t>(bild)]));
    }
    QStringList names()
    {
        // Child order is row by row, so entry i belongs to the cell for which index() gives i.
        QStringList out;
        for (int i = 0; i < board()->childCount(); ++i)
            out << board()->child(i)->text(QAccessible::Name);
        return out;
    }
    // Position in names(): with six columns, column 2 of row 1 gives 1 * 6 + 2 = 8.
    static int index(game::Cell c) { return c.row * game::Spalten + c.col; }

    std::unique_ptr<uitest::StartedProgram> program;
    ui::TPaarfix* w = nullptr;
};

TEST_F(AccessibleBoardTest, TheBoardIsATableOfTwentyFourCellsEachNamedAndPlaced)
{
    QAccessibleInterface* table = board();
    // Fatal, because the lines below dereference the pointer.
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->role(), QAccessible::Table);
    EXPECT_EQ(table->text(QAccessible::Name), "Tisch");
    ASSERT_NE(table->tableInterface(), nullptr);
    EXPECT_EQ(table->tableInterface()->rowCount(), 4);
    EXPECT_EQ(table->tableInterface()->columnCount(), 6);
    ASSERT_EQ(table->childCount(), 24);
    for (int i = 0; i < 24; ++i) {
        QAccessibleInterface* c = table->child(i);
        ASSERT_NE(c, nullptr);
        // Child 8 must be the very object found at row 1, column 2, not an equal second one.
        EXPECT_EQ(c, table->tableInterface()->cellAt(i / 6, i % 6)) << "one interface for each cell";
        EXPECT_EQ(table->indexOfChild(c), i);
        EXPECT_EQ(c->role(), QAccessible::Cell);
        EXPECT_EQ(c->parent(), table);
        EXPECT_EQ(c->tableCellInterface()->rowIndex(), i / 6);
        EXPECT_EQ(c->tableCellInterface()->columnIndex(), i % 6);
        // The description counts from one, the indexes from zero: child 8 reads "Zeile 2, Spalte
        // 3".
        EXPECT_EQ(c->text(QAccessible::Description), QStringLiteral("Zeile %1, Spalte %2").arg(i / 6 + 1).arg(i % 6 + 1));
        EXPECT_EQ(table->childAt(c->rect().center().x(), c->rect().center().y()), c);
    }
    // One past the last cell gives null.
    EXPECT_EQ(table->child(24), nullptr);
    EXPECT_EQ(names(), QStringList(24, "verdeckt"));
}

TEST_F(AccessibleBoardTest, NamesChangeWithTheDrawingAndAMissReadsAsItsFacesUntilTheTick)
{
    w->Spielbeginn->trigger();
    const auto p = uitest::pairs(*w);
    // One card from each of two different pairs, so turning both is a miss.
    const game::Cell first = p[0].first;
    const game::Cell second = p[1].first;
    QStringList expected(24, "verdeckt");

    uitest::click(*w, first);
    expected[index(first)] = face(first);
    EXPECT_EQ(names(), expected);

    uitest::click(*w, second);
    ASSERT_TRUE(w->Spielstand().Karten(second.col, second.row).Verdeckt) << "face down in the game at once";
    expected[index(second)] = face(second);
    EXPECT_EQ(names(), expected);
    // Runs the tick's handler directly, so the faces go at this point and not after a wait.
    w->Uhr().OnTimer();
    EXPECT_EQ(names(), QStringList(24, "verdeckt"));

    // The names come from the drawing, not from the game: a repaint that the game
    // did not ask for shows the state, and the names follow it.
    uitest::click(*w, first);
    uitest::click(*w, second);
    expected[index(first)] = face(first);
    EXPECT_EQ(names(), expected);
    w->Tisch().Repaint();
    EXPECT_EQ(names(), QStringList(24, "verdeckt"));
}

TEST_F(AccessibleBoardTest, ACellsPressActionPressesItsCentreAsTheMouseDoes)
{
    const game::Cell target = uitest::pairs(*w)[5].second;
    QAccessibleActionInterface* action = cell(target)->actionInterface();
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});

    // Before "Spielbeginn" the board takes no press, from the mouse or from here.
    const game::TSpielstand before = w->Spielstand();
    // The event loop runs before the comparison, so a press that arrives through queued events
    // would still be noticed.
    action->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    EXPECT_EQ(w->Spielstand(), before);

    w->Spielbeginn->trigger();
    // The interface fetched before the start is used again: it has to outlive the change from a
    // closed to an open board.
    action->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    EXPECT_FALSE(w->Spielstand().Karten(target.col, target.row).Verdeckt);
    EXPECT_EQ(name(target), face(target));
    // The extra parentheses keep the macro from splitting its arguments at the comma in the
    // braces.
    EXPECT_EQ((game::Cell{w->Tisch().Col(), w->Tisch().Row()}), target) << "the press made the cell current";
    EXPECT_TRUE(w->Tisch().hasFocus());
}

TEST_F(AccessibleBoardTest, TheCurrentCellIsTheFocusedOneAndNoKeyTurnsACard)
{
    w->Spielbeginn->trigger();
    EXPECT_EQ(board()->focusChild(), nullptr) << "no cell is focused while the grid is not";
    EXPECT_FALSE(cell({0, 0})->state().focused);
    // active marks the current cell whether or not the grid has the focus; focused needs both.
    EXPECT_TRUE(cell({0, 0})->state().active);
    w->Tisch().setFocus(Qt::TabFocusReason);
    // Focus may arrive only through the event loop, hence the wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->Tisch().hasFocus(); }));
    EXPECT_TRUE(cell({0, 0})->state().focused);
    EXPECT_EQ(board()->focusChild(), cell({0, 0}));

    QTest::keyClick(&w->Tisch(), Qt::Key_Right);
    QTest::keyClick(&w->Tisch(), Qt::Key_Down);
    // One step right and one down from {0, 0}.
    EXPECT_EQ(board()->focusChild(), cell({1, 1}));
    EXPECT_TRUE(cell({1, 1})->state().focused);
    EXPECT_FALSE(cell({0, 0})->state().focused);

    // A copy, since a reference would compare the state with itself.
    const game::TSpielstand before = w->Spielstand();
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space})
        QTest::keyClick(&w->Tisch(), key);
    QCoreApplication::processEvents();
    EXPECT_EQ(w->Spielstand(), before);
    EXPECT_EQ(names(), QStringList(24, "verdeckt"));
}

TEST_F(AccessibleBoardTest, TheStatusFieldsAreNamedByTheirLabelsAndTellTheirCountsAsValues)
{
    platform::TLabeledEdit* fields[] = {w->LabeledEditV, w->LabeledEditF, w->LabeledEditT};
    // Same order as fields and as counts below; the loops pair them by index.
    const char* labels[] = {"Versuch", "Fehler", "Treffer"};
    for (int i = 0; i < 3; ++i) {
        QAccessibleInterface* field = QAccessible::queryAccessibleInterface(fields[i]);
        EXPECT_EQ(field->text(QAccessible::Name), labels[i]);
        EXPECT_TRUE(field->state().readOnly);
        ASSERT_NE(field->valueInterface(), nullptr);
        EXPECT_EQ(field->valueInterface()->currentValue(), 0);
        ASSERT_NE(field->textInterface(), nullptr);
        EXPECT_EQ(field->textInterface()->text(0, 1), "0");
    }
    w->Spielbeginn->trigger();
    uitest::miss(*w);
    const auto p = uitest::pairs(*w);
    uitest::click(*w, p[7].first);
    uitest::click(*w, p[7].second);
    // Versuch 2 is Fehler 1 plus Treffer 1.
    const int counts[] = {2, 1, 1};  // a miss, then a pair
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(QAccessible::queryAccessibleInterface(fields[i])->valueInterface()->currentValue(), counts[i])
            << labels[i];
    // An empty field must give an invalid value, which a reader can tell from a count of 0.
    w->LabeledEditV->setText("");
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(fields[0])->valueInterface()->currentValue().isValid());
}

} // namespace
