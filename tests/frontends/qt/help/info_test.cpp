// The info window: its panel and labels, the hover look of the two links, what a
// click on each label does, and the author window opened from the copyright notice.
#include "about.h"
#include "info.h"
#include "modal_responder.h"
#include "program/texts.h"
#include "qt_printers.h"
#include "url_catcher.h"

#include <QLabel>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// Fixture for the tests that need the info window open but not modal: show() returns at once, so
// the test body can drive the window directly instead of from an action inside ShowModal. A fatal
// failure in SetUp keeps the test body from running.
class InfoBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        info.SetAutor(&autor);
        info.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&info));
        // Two moves: the window system drops a move to where the pointer already is.
        MovePointer({1, 1});
        // The panel starts at (16, 16), so (3, 3) lies on the window's own ground and no label is
        // under the pointer when a test begins.
        MovePointer({3, 3});
    }

    // Gives null when no label has that name; the layout test checks for this before it uses the
    // result.
    QLabel* Label(const char* name) { return info.findChild<QLabel*>(QString::fromLatin1(name)); }

    // Moves the pointer over the info window, as the window system reports it.
    void MovePointer(QPoint inWindow) { QTest::mouseMove(info.windowHandle(), inWindow); }
    // The centre is in the widget's own coordinates and must be mapped to the window's, which
    // MovePointer takes. The target is worked out at the call, from the size the label has then.
    void PointAt(QWidget* w) { MovePointer(w->mapTo(&info, w->rect().center())); }

    help::TInfoBox info;
    help::TAutor autor;
};

// Looks for one pixel of exactly this colour. Blended pixels at the edges of letters do not match,
// so the text must have at least one fully coloured pixel.
bool HasInk(const QImage& image, const QColor& colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

TEST_F(InfoBoxTest, PanelAndLabelsStandWhereTheLayoutPutsThem)
{
    QWidget* panel = info.findChild<QWidget*>(QStringLiteral("Panel1"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->geometry(), QRect(16, 16, 369, 193));

    // Outer bevel lowered, inner raised, lime inside.
    const QImage p = panel->grab().toImage();
    // The panel is 369 by 193, so its last pixel is (368, 192). A lowered bevel is dark at the top
    // left and light at the bottom right, a raised one the reverse. Each is one pixel wide: (0, 0)
    // is dark, (1, 1) light, and the lime begins at (2, 2).
    const QColor shadow(128, 128, 128), light(255, 255, 255), lime(0, 255, 0);
    EXPECT_EQ(p.pixelColor(0, 0), shadow);
    EXPECT_EQ(p.pixelColor(368, 192), light);
    EXPECT_EQ(p.pixelColor(1, 1), light);
    EXPECT_EQ(p.pixelColor(367, 191), shadow);
    EXPECT_EQ(p.pixelColor(2, 2), lime);
    EXPECT_EQ(p.pixelColor(5, 180), lime);

    // Positions are relative to the panel, the labels' parent. ProductName at (136, 16) thus
    // stands at (152, 32) in the window.
    struct Expected {
        const char* name;
        QPoint at;
        QString text;
        int pixels;
        bool autoSize;
    };
    const Expected labels[] = {
        {"ProductName", {136, 16}, QStringLiteral("Paarfix"), 20, false},
        {"Version", {152, 48}, QStringLiteral("Version 1.1.0"), 10, true},
        {"Copyright", {144, 72}, QString::fromUtf8(program::TextCopyright), 10, true},
        {"Hinweis", {40, 93}, QStringLiteral("Dies Superprogramm wurde  Anno 2004 entwickelt."), 10, false},
        {"Internet", {96, 128}, QString::fromUtf8(program::MakerHost), 13, true},
        {"MailTo", {112, 160}, QString::fromUtf8(program::ContactMail), 13, true},
    };
    for (const Expected& e : labels) {
        SCOPED_TRACE(e.name);
        QLabel* label = Label(e.name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->parentWidget(), panel);
        EXPECT_EQ(label->pos(), e.at);
        EXPECT_EQ(label->text(), e.text);
        EXPECT_EQ(label->font().pixelSize(), e.pixels);
        EXPECT_TRUE(label->font().bold());
        EXPECT_FALSE(label->autoFillBackground()) << "labels let the lime show through";
        // These labels fit their text, whose extent depends on the font, so they are measured
        // against the size hint. The two others have fixed sizes, checked after the loop.
        if (e.autoSize) {
            EXPECT_EQ(label->size(), label->sizeHint());
        }
    }
    EXPECT_EQ(Label("ProductName")->size(), QSize(105, 25));
    EXPECT_EQ(Label("Hinweis")->size(), QSize(297, 26));
    EXPECT_EQ(Label("ProductName")->font().family(), QStringLiteral("Kids"));
    EXPECT_EQ(Label("ProductName")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    for (const char* hand : {"Copyright", "Internet", "MailTo"})
        EXPECT_EQ(Label(hand)->cursor().shape(), Qt::PointingHandCursor) << hand;
}

// Entering a link makes it bold, underlined, coloured and 19 px, growing to the
// right and downward; leaving makes it bold, black and 13 px at its first size.
TEST_F(InfoBoxTest, LinksChangeTheirLookWithThePointer)
{
    const struct {
        const char* name;
        QColor hover;
    } links[] = {{"Internet", QColor(128, 0, 128)}, {"MailTo", QColor(255, 0, 0)}};

    for (const auto& link : links) {
        SCOPED_TRACE(link.name);
        QLabel* label = Label(link.name);
        // Taken while the pointer is off the label, as the measure for both the growth and the
        // return to the first size.
        const QRect before = label->geometry();

        PointAt(label);
        // The move arrives as a window system event, so the new look has to be waited for. The
        // font size serves as the sign that the look has changed.
        ASSERT_TRUE(QTest::qWaitFor([&] { return label->font().pixelSize() == 19; }));
        EXPECT_TRUE(label->font().bold());
        EXPECT_TRUE(label->font().underline());
        EXPECT_EQ(label->palette().color(QPalette::WindowText), link.hover);
        const QRect hovered = label->geometry();
        EXPECT_EQ(hovered.topLeft(), before.topLeft());
        EXPECT_GT(hovered.width(), before.width());
        EXPECT_GT(hovered.height(), before.height());
        EXPECT_EQ(hovered.size(), label->sizeHint());
        // The palette only says which colour is set; the grabbed picture shows that the text is
        // really drawn in it.
        EXPECT_TRUE(HasInk(label->grab().toImage(), link.hover));

        MovePointer({3, 3});
        ASSERT_TRUE(QTest::qWaitFor([&] { return label->font().pixelSize() == 13; }));
        EXPECT_TRUE(label->font().bold());
        EXPECT_FALSE(label->font().underline());
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0, 0, 0));
        // Position and size must both come back exactly, or a link would drift or grow a little
        // with each visit of the pointer.
        EXPECT_EQ(label->geometry(), before);
    }
}

TEST_F(InfoBoxTest, ALinkClickHandsExactlyOneUrlAndKeepsTheWindow)
{
    const struct {
        const char* name;
        QString url;
    } links[] = {
        {"Internet", QStringLiteral("http://www.paarfix.example")},
        {"MailTo", QStringLiteral("mailto:kontakt@paarfix.example?subject=Probieren")},
    };
    for (const auto& link : links) {
        SCOPED_TRACE(link.name);
        QLabel* label = Label(link.name);
        PointAt(label);
        // The link must have its hover look before the click, otherwise the geometry stored next
        // would be the small one and the comparison after the click would fail.
        ASSERT_TRUE(QTest::qWaitFor([&] { return label->font().underline(); }));
        const QRect hovered = label->geometry();

        testsupport::UrlCatcher catcher;
        QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
        EXPECT_EQ(catcher.urls, QStringList{link.url});
        EXPECT_TRUE(info.isVisible());
        EXPECT_EQ(label->geometry(), hovered) << "the link keeps its hover look";
        EXPECT_TRUE(label->font().underline());

        // A double click opens the link once: its second press comes as a double
        // click, which is no click. A press released outside the label is none.
        catcher.urls.clear();
        QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
        // Click, double click and release are sent one by one to play the order of events in a
        // real double click: press, release, double click, release. The first pair opens the link,
        // and the release at the end must not open it again.
        QTest::mouseDClick(label, Qt::LeftButton, {}, label->rect().center());
        QTest::mouseRelease(label, Qt::LeftButton, {}, label->rect().center());
        EXPECT_EQ(catcher.urls, QStringList{link.url});
        catcher.urls.clear();
        QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
        EXPECT_EQ(catcher.urls, QStringList{link.url}) << "the click after a double click opens the link again";
        catcher.urls.clear();
        QTest::mousePress(label, Qt::LeftButton, {}, label->rect().center());
        // The release goes to the same label, as the press has captured the mouse, but 40 pixels
        // beyond its corner. The label must therefore look at the position and not just at the
        // release.
        QTest::mouseRelease(label, Qt::LeftButton, {}, label->rect().bottomRight() + QPoint(40, 40));
        EXPECT_TRUE(catcher.urls.isEmpty());
        // Takes the pointer off this link, so the next one is entered from the window's ground.
        MovePointer({3, 3});
    }
}

TEST_F(InfoBoxTest, ClicksElsewhereDoNothing)
{
    testsupport::UrlCatcher catcher;
    QWidget* panel = info.findChild<QWidget*>(QStringLiteral("Panel1"));
    // The braced list needs a single element type. The labels are QLabel pointers and the panel is
    // a QWidget pointer, so without the casts the loop would not compile.
    for (QWidget* target : {static_cast<QWidget*>(Label("ProductName")), static_cast<QWidget*>(Label("Version")),
                            static_cast<QWidget*>(Label("Hinweis")), panel}) {
        SCOPED_TRACE(target->objectName().toStdString());
        // On the panel (3, 3) is lime just inside the bevel, clear of the labels, the leftmost of
        // which starts at x = 40.
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(3, 3));
        EXPECT_FALSE(autor.isVisible());
    }
    EXPECT_TRUE(catcher.urls.isEmpty());
    EXPECT_TRUE(info.isVisible());
}

// The copyright notice opens the author window above the info window, which
// waits for it and is the active modal window again once it closes.
TEST(InfoBoxModal, CopyrightOpensTheAuthorWindowAboveTheInfoWindow)
{
    help::TInfoBox info;
    help::TAutor autor;
    info.SetAutor(&autor);
    QLabel* copyright = info.findChild<QLabel*>(QStringLiteral("Copyright"));

    // The starting values are those of a failure: if the author's action never runs, the flag
    // stays false and the count stays zero.
    bool infoOpenBelow = false;
    QWidget* modalAfter = nullptr;
    int authorShowings = 0;
    testsupport::ModalResponder responder;
    responder.whenModal(&info).act([&](QWidget*) {
        // This call returns only after the author window has closed, since that window runs
        // modally inside the click. The order is: click, author's action, author window closed,
        // click returns. The active modal widget read next is therefore the one left after the
        // author window.
        QTest::mouseClick(copyright, Qt::LeftButton, {}, copyright->rect().center());
        modalAfter = QApplication::activeModalWidget();
        info.close();
    });
    responder.whenModal(&autor).act([&](QWidget*) {
        ++authorShowings;
        // Read while the author window is still open; after it has closed, the info window being
        // visible would not show that it stayed open below.
        infoOpenBelow = info.isVisible();
        autor.close();
    });
    info.ShowModal();

    EXPECT_EQ(authorShowings, 1);
    EXPECT_TRUE(infoOpenBelow);
    EXPECT_EQ(modalAfter, &info);
    EXPECT_FALSE(autor.isVisible());
}

} // namespace
