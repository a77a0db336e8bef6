// The author window's picture with its tooltip, and the rules window's heading
// and read-only, centred text.
#include "about.h"
#include "hilfe_regeln.h"
#include "modal_responder.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QLabel>
#include <QScrollBar>
#include <QTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolTip>
#include <QWheelEvent>
#include <QWindow>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks the author window and the rules window by their components, found by object name, and by
// the pixels they draw. What needs an open modal window runs inside a ModalResponder action,
// because ShowModal returns only after the window has closed; the action stores its findings in
// locals that are checked afterwards. The rules tests share a fixture that holds the window and
// pointers to its text box and heading. Layout is checked twice, from the text document's own
// geometry and from bands of ink in a grabbed image.
TEST(Autor, ShowsTheCompiledInPictureAtItsNaturalSize)
{
    const QImage resource(QStringLiteral(":/paarfix/autor.bmp"));
    ASSERT_FALSE(resource.isNull()) << "the picture is not compiled in";
    EXPECT_EQ(resource.size(), QSize(150, 156));

    help::TAutor autor;
    auto* bild = autor.findChild<QLabel*>(QStringLiteral("AutorBild"));
    ASSERT_NE(bild, nullptr);
    EXPECT_EQ(bild->geometry(), QRect(16, 16, 150, 156));
    EXPECT_EQ(bild->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(bild->toolTip(), QStringLiteral("Altmeister"));

    // Grabbed from the window and not from the label, so a picture at the wrong place fails too.
    // Both sides go through RGB32, so that the comparison is about colours and not about how the
    // images are stored.
    const QImage drawn = autor.grab(bild->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(drawn, resource.convertToFormat(QImage::Format_RGB32)) << "drawn unscaled, pixel for pixel";
}

TEST(Autor, PointerOnThePictureShowsItsTooltipAndAClickDoesNothing)
{
    help::TAutor autor;
    auto* bild = autor.findChild<QLabel*>(QStringLiteral("AutorBild"));
    bool openAfterClick = false;
    QWidget* modalAfterClick = nullptr;
    testsupport::ModalResponder responder;
    // The action must be registered before ShowModal, which blocks in its own event loop until the
    // action closes the window.
    responder.whenModal(&autor).act([&](QWidget*) {
        // The pointer first rests beside the picture, so that the second move enters the label.
        // The tooltip comes after a delay, hence the wait.
        QTest::mouseMove(autor.windowHandle(), QPoint(3, 3));
        QTest::mouseMove(autor.windowHandle(), bild->geometry().center());
        ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }));
        EXPECT_EQ(QToolTip::text(), QStringLiteral("Altmeister"));

        QTest::mouseClick(bild, Qt::LeftButton, {}, bild->rect().center());
        openAfterClick = autor.isVisible();
        // Still the author window itself: the click has neither closed it nor opened another modal
        // window over it.
        modalAfterClick = QApplication::activeModalWidget();
        QToolTip::hideText();
        autor.close();
    });
    autor.ShowModal();
    EXPECT_TRUE(openAfterClick);
    EXPECT_EQ(modalAfterClick, &autor);
}

class RegelnBoxTest : public ::testing::Test {
protected:
    // A failed ASSERT in SetUp keeps the test body from running, so the tests can use both
    // pointers without checking them. The window owns the two components; the pointers are valid
    // as long as regeln lives.
    void SetUp() override
    {
        memo = regeln.findChild<QTextEdit*>(QStringLiteral("MemoTip"));
        heading = regeln.findChild<QLabel*>(QStringLiteral("LabelH"));
        ASSERT_NE(memo, nullptr);
        ASSERT_NE(heading, nullptr);
    }

    help::TRegelnBox regeln;
    QTextEdit* memo = nullptr;
    QLabel* heading = nullptr;
};

TEST_F(RegelnBoxTest, TheTextIsExactlyTheTenLines)
{
    const QStringList lines = {
        QStringLiteral("Es werden 12 Kartenpaare verdeckt hingelegt."),
        QStringLiteral("Du musst die Pärchen ermitteln."),
        QStringLiteral("Dazu klickst du eine Karte an,"),
        QStringLiteral("anschließend eine zweite."),
        QStringLiteral("Sind beide Karten gleich, bleiben"),
        QStringLiteral("sie offen liegen andernfalls werden sie "),
        QStringLiteral("wieder verdeckt."),
        QStringLiteral("Trainiere also dein Gedächtnis!!!"),
        QString(),
        QStringLiteral("Viel Spaß"),
    };
    // The count is checked first, so the walk below has one block for every expected line. The
    // trailing blank of the sixth line and the empty ninth line are part of the text.
    ASSERT_EQ(memo->document()->blockCount(), lines.size());
    QTextBlock block = memo->document()->firstBlock();
    for (const QString& line : lines) {
        EXPECT_EQ(block.text(), line);
        block = block.next();
    }
}

// The rows of an image that hold ink, as bands: where each line of text begins and
// ends. Pixels inside skip (the text cursor) do not count.
struct InkBand {
    // Both rows belong to the band: a line of text one pixel high has top equal to bottom.
    int top, bottom;
    friend bool operator==(const InkBand&, const InkBand&) = default;
};
// Only pixels of exactly the ink colour count, so blended edge pixels are ignored. With ink in
// rows 3 to 5 and in row 8 the result is {3, 5} and {8, 8}. The bottom moves down with every inked
// row, so a band that reaches the last row of the image is complete too.
std::vector<InkBand> InkBands(const QImage& image, const QColor& ink, const QRect& skip)
{
    std::vector<InkBand> bands;
    bool inBand = false;
    for (int y = 0; y < image.height(); ++y) {
        bool inked = false;
        for (int x = 0; x < image.width() && !inked; ++x)
            inked = image.pixelColor(x, y) == ink && !skip.contains(x, y);
        if (inked && !inBand)
            bands.push_back({y, y});
        if (inked)
            bands.back().bottom = y;
        inBand = inked;
    }
    return bands;
}

TEST_F(RegelnBoxTest, EveryLineIsWhollyInViewAndNothingScrolls)
{
    // The box has no scroll bars, so a line cut at its bottom edge could never be
    // read whole, and any scrolling would push the first line out of sight.
    regeln.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&regeln));
    const QRectF viewport = memo->viewport()->rect();
    // The document gives its rectangles in its own coordinates. Subtracting the scroll position
    // turns them into viewport coordinates, where they can be compared with the visible area.
    const QPointF scrolled(memo->horizontalScrollBar()->value(), memo->verticalScrollBar()->value());
    for (QTextBlock block = memo->document()->firstBlock(); block.isValid(); block = block.next()) {
        SCOPED_TRACE("line " + std::to_string(block.blockNumber() + 1));
        ASSERT_EQ(block.layout()->lineCount(), 1) << "wraps";
        const QPointF blockAt = memo->document()->documentLayout()->blockBoundingRect(block).topLeft();
        const QRectF line = block.layout()->lineAt(0).rect().translated(blockAt - scrolled);
        EXPECT_TRUE(viewport.contains(line)) << "line box " << line.top() << " to " << line.bottom()
                                             << ", viewport " << viewport.height() << " high";
    }
    EXPECT_EQ(memo->verticalScrollBar()->maximum(), 0) << "the text is taller than the box";

    // On screen: nine lines of ink (the ninth line is empty), none touching an edge.
    auto drawnLines = [&] {
        // The cursor rectangle is asked for at each call, because Ctrl+End below moves the cursor
        // to the end of the text.
        return InkBands(memo->viewport()->grab().toImage(), QColor(0, 0, 255), memo->cursorRect());
    };
    const std::vector<InkBand> before = drawnLines();
    // Must stop here on a wrong count: front() and back() need a band that is there.
    ASSERT_EQ(before.size(), 9u);
    EXPECT_GT(before.front().top, 0);
    EXPECT_LT(before.back().bottom, memo->viewport()->height() - 1) << "the descender of \"Viel Spaß\" is cut";

    // Neither the keyboard nor the wheel moves the text.
    memo->setFocus();
    // Moving the cursor to the end makes a text box scroll until the cursor is in view, so a text
    // that is too tall would move here.
    QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(memo->verticalScrollBar()->value(), 0) << "Ctrl+End scrolled";
    // An angle of 120 is one notch of a common wheel, so -360 turns it three notches down. The
    // event goes straight to the viewport, which is where wheel input arrives.
    QWheelEvent wheel(QPointF(20, 20), memo->viewport()->mapToGlobal(QPointF(20, 20)), QPoint(),
                      QPoint(0, -360), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(memo->viewport(), &wheel);
    EXPECT_EQ(memo->verticalScrollBar()->value(), 0) << "the wheel scrolled";
    EXPECT_TRUE(drawnLines() == before) << "the text moved";
    regeln.hide();
}

TEST_F(RegelnBoxTest, HeadingAndTextBoxLookAsLaidOut)
{
    EXPECT_EQ(heading->text(), QStringLiteral("Hinweise zum Spiel"));
    EXPECT_EQ(heading->pos(), QPoint(85, 12));
    EXPECT_EQ(heading->size(), heading->sizeHint()) << "the heading fits its box to its text";
    EXPECT_EQ(heading->font().family(), QStringLiteral("Kids"));
    EXPECT_EQ(heading->font().pixelSize(), 16);
    EXPECT_TRUE(heading->font().bold());
    EXPECT_EQ(heading->focusPolicy(), Qt::NoFocus);

    EXPECT_EQ(memo->geometry(), QRect(13, 46, 332, 179));
    EXPECT_EQ(memo->font().pixelSize(), 15);
    EXPECT_TRUE(memo->font().bold());
    EXPECT_EQ(memo->frameShadow(), QFrame::Sunken);

    // Heading: red ink on an opaque green ground. Text box: blue ink on yellow.
    const QImage h = heading->grab().toImage();
    EXPECT_EQ(h.pixelColor(0, 0), QColor(0, 128, 0));
    // One pure red pixel is enough: smoothed glyph edges have mixed colours, so no fixed position
    // could be relied on.
    bool red = false;
    for (int y = 0; y < h.height() && !red; ++y)
        for (int x = 0; x < h.width() && !red; ++x)
            red = h.pixelColor(x, y) == QColor(255, 0, 0);
    EXPECT_TRUE(red);

    regeln.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&regeln));
    EXPECT_FALSE(memo->verticalScrollBar()->isVisible());
    EXPECT_FALSE(memo->horizontalScrollBar()->isVisible());
    const QImage m = memo->viewport()->grab().toImage();
    // A point near the lower left corner, clear of the centred text, so it shows the ground.
    EXPECT_EQ(m.pixelColor(2, m.height() - 3), QColor(255, 255, 0));

    // Every line is centred: the ink of each of the first two lines of text
    // leaves equal margins left and right, the shorter second one wider margins.
    const QColor blue(0, 0, 255);
    auto rowHasInk = [&](int y) {
        for (int x = 0; x < m.width(); ++x)
            if (m.pixelColor(x, y) == blue)
                return true;
        return false;
    };
    struct Band {
        int left, right;
    };
    std::vector<Band> bands;
    // Has no step of its own: blank rows are skipped one by one, and the inner loop moves y past a
    // whole band. It stops after two bands.
    for (int y = 0; y < m.height() && bands.size() < 2;) {
        if (!rowHasInk(y)) {
            ++y;
            continue;
        }
        // Starts inside out, with left at the width and right at -1, so the first ink pixel sets
        // both ends.
        Band band{m.width(), -1};
        for (; y < m.height() && rowHasInk(y); ++y)
            for (int x = 0; x < m.width(); ++x)
                if (m.pixelColor(x, y) == blue) {
                    band.left = std::min(band.left, x);
                    band.right = std::max(band.right, x);
                }
        bands.push_back(band);
    }
    ASSERT_EQ(bands.size(), 2u) << "no blue text drawn";
    // The right margin is counted from the last column. In an image 330 wide, ink from 20 to 307
    // leaves 20 on the left and 330 - 1 - 307 = 22 on the right: a difference of 2, within the 4
    // allowed.
    for (const Band& band : bands)
        EXPECT_LE(std::abs(band.left - (m.width() - 1 - band.right)), 4);
    EXPECT_GT(bands[1].left, bands[0].left + 10);
}

TEST_F(RegelnBoxTest, TextCanBeSelectedButTypingChangesNothing)
{
    const QString text = memo->toPlainText();
    QWidget* focused = nullptr;
    QWidget* focusAfterTab = nullptr;
    bool selected = false;
    testsupport::ModalResponder responder;
    responder.whenModal(&regeln).act([&](QWidget*) {
        focused = regeln.focusWidget();
        // In an editable text box Tab would insert a character; here neither the text nor the
        // focus may change.
        QTest::keyClick(memo, Qt::Key_Tab);
        focusAfterTab = regeln.focusWidget();

        QTest::keyClicks(memo, QStringLiteral("abc"));
        QTest::keyClick(memo, Qt::Key_Return);
        QTest::keyClick(memo, Qt::Key_Backspace);
        // Selects everything before Delete, Ctrl+X and Ctrl+V, so that if one of them worked, the
        // whole text would be gone or replaced.
        QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
        // The first three lines alone hold 105 characters, so more than 100 means that the
        // selection spans several lines.
        selected = memo->textCursor().selectedText().size() > 100;
        QTest::keyClick(memo, Qt::Key_Delete);
        QTest::keyClick(memo, Qt::Key_X, Qt::ControlModifier);
        // Gives the paste something that is not in the text, so a paste that worked would show in
        // the final comparison.
        QGuiApplication::clipboard()->setText(QStringLiteral("eingefügt"));
        QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
        regeln.close();
    });
    regeln.ShowModal();

    EXPECT_EQ(focused, memo);
    EXPECT_EQ(focusAfterTab, memo) << "the text box is the only control that takes the focus";
    EXPECT_TRUE(selected);
    EXPECT_EQ(memo->toPlainText(), text);
}

} // namespace
