// Tests of the labelled edit field: the label's place, the typing limit, the look.
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "labeled_edit.h"
#include "qt_printers.h"

using platform::TLabeledEdit;

namespace {

// The label's place follows from the field's and the label's own size.
void expectLabelBesideField(const TLabeledEdit& field)
{
    // Both rectangles are in the parent's coordinates, since field and label are siblings, so they
    // can be compared directly.
    const QRect edit = field.geometry();
    const QRect label = field.EditLabel()->geometry();
    // x + width is the first column right of the label; QRect::right() would be one less.
    EXPECT_EQ(label.x() + label.width() + TLabeledEdit::LabelSpacing, edit.x());
    // Half the difference in height, cut to whole pixels: a field 21 high and a label 14 high give
    // (21 - 14) / 2 = 3, so the label starts 3 pixels below the field's top.
    EXPECT_EQ(label.y(), edit.y() + (edit.height() - label.height()) / 2);
}

} // namespace

TEST(LabeledEdit, LabelStandsLeftOfTheFieldCentredOnIt)
{
    const struct {
        QString caption;
        QRect field;
    } cases[] = {
        {QStringLiteral("Versuch"), QRect(64, 416, 25, 21)},
        {QStringLiteral("Fehler"), QRect(232, 416, 25, 21)},
        {QStringLiteral("Treffer"), QRect(416, 416, 25, 21)},
    };
    // Declared before the fields, so that each field is destroyed first and leaves the window's
    // children; the window would otherwise delete an object on the stack.
    QWidget window;
    window.resize(463, 450);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        TLabeledEdit field(c.caption, &window);
        // Four numbers here and a QRect in the next test, so that both forms of setGeometry have
        // to place the label.
        field.setGeometry(c.field.x(), c.field.y(), c.field.width(), c.field.height());
        QLabel* label = field.EditLabel();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(field.geometry(), c.field);
        EXPECT_EQ(label->parentWidget(), &window);
        EXPECT_EQ(label->buddy(), &field);
        EXPECT_EQ(label->text(), c.caption);
        // The label must be just as wide as its caption needs, because its left edge is reckoned
        // back from the field by its width.
        EXPECT_EQ(label->size(), label->sizeHint());
        expectLabelBesideField(field);
        EXPECT_TRUE(field.Text().isEmpty());
    }
}

TEST(LabeledEdit, LabelFollowsTheFieldAndItsVisibility)
{
    QWidget window;
    window.resize(463, 450);
    TLabeledEdit field(QStringLiteral("Treffer"), &window);
    field.setGeometry(QRect(416, 416, 25, 21));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // No events are processed between a change and its check, so the label has to follow within
    // the call itself.
    field.move(200, 100);
    expectLabelBesideField(field);
    // The new height moves the label too: one 14 high goes from 3 to (30 - 14) / 2 = 8 pixels
    // below the field's top.
    field.resize(40, 30);
    expectLabelBesideField(field);
    // A longer caption widens the label to the left; its right end keeps its distance from the
    // field.
    field.setCaption(QStringLiteral("Versuche insgesamt"));
    EXPECT_EQ(field.EditLabel()->size(), field.EditLabel()->sizeHint());
    expectLabelBesideField(field);

    // Hiding a widget hides its children but not its siblings, so the label has to be hidden
    // expressly. The window must be on screen for this test, as isVisible() is false for any
    // widget in a hidden window.
    field.hide();
    EXPECT_FALSE(field.EditLabel()->isVisible());
    field.show();
    EXPECT_TRUE(field.EditLabel()->isVisible());
}

TEST(LabeledEdit, IsReadOnlyButTakesTheFocus)
{
    QWidget window;
    TLabeledEdit field(QStringLiteral("Versuch"), &window);
    field.setGeometry(64, 16, 25, 21);
    window.show();
    window.activateWindow();
    // hasFocus() is true only in the active window, so the click below would prove nothing before
    // this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    EXPECT_TRUE(field.isReadOnly());
    EXPECT_EQ(field.focusPolicy(), Qt::StrongFocus);
    QTest::mouseClick(&field, Qt::LeftButton);
    EXPECT_TRUE(field.hasFocus());
    QTest::keyClicks(&field, QStringLiteral("12"));
    EXPECT_TRUE(field.text().isEmpty());
}

TEST(LabeledEdit, TypingIsLimitedButTheProgramsTextIsNotCut)
{
    QWidget window;
    TLabeledEdit field(QStringLiteral("Versuch"), &window);
    EXPECT_EQ(field.maxTypedLength(), 2);
    // A read-only field drops every key, which would hide the limit.
    field.setReadOnly(false);

    QTest::keyClicks(&field, QStringLiteral("123"));
    EXPECT_EQ(field.text(), QStringLiteral("12"));

    // A QLineEdit's own maxLength would cut this text to "10"; the limit of 2 applies to input by
    // the user only.
    field.setText(QStringLiteral("100"));
    EXPECT_EQ(field.text(), QStringLiteral("100"));
    EXPECT_EQ(field.displayText(), QStringLiteral("100"));
    // Puts the cursor at the end with nothing selected, so that the 5 would lengthen the text and
    // not replace a part of it.
    field.end(false);
    QTest::keyClick(&field, Qt::Key_5);
    EXPECT_EQ(field.text(), QStringLiteral("100")) << "typing into an over-long text is refused";
    QTest::keyClick(&field, Qt::Key_Backspace);
    EXPECT_EQ(field.text(), QStringLiteral("10")) << "deleting is allowed";
    // Leaves "1", one short of the limit, so the 7 is taken.
    QTest::keyClick(&field, Qt::Key_Backspace);
    QTest::keyClick(&field, Qt::Key_7);
    EXPECT_EQ(field.text(), QStringLiteral("17"));

    field.setText(QStringLiteral("12345"));
    EXPECT_EQ(field.text(), QStringLiteral("12345"));

    field.clear();
    // A paste is one insertion and is taken or refused whole: "123" leaves the field empty,
    // whereas the same digits typed one by one left "12".
    QGuiApplication::clipboard()->setText(QStringLiteral("123"));
    QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field.text(), QString()) << "a paste that does not fit is refused";
    QGuiApplication::clipboard()->setText(QStringLiteral("9"));
    QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field.text(), QStringLiteral("9"));
}

TEST(LabeledEdit, FieldAndLabelAreBoldElevenPixelSansSerif)
{
    QWidget window;
    TLabeledEdit field(QStringLiteral("Fehler"), &window);
    for (const QWidget* widget : {static_cast<const QWidget*>(&field), static_cast<const QWidget*>(field.EditLabel())}) {
        SCOPED_TRACE(widget->metaObject()->className());
        const QFont font = widget->font();
        // family() returns the name asked for, not the font the system puts in its place, so this
        // holds where the font is not installed.
        EXPECT_EQ(font.family(), QStringLiteral("MS Sans Serif"));
        // pixelSize() is -1 for a font whose size was set in points.
        EXPECT_EQ(font.pixelSize(), 11);
        EXPECT_TRUE(font.bold());
        EXPECT_EQ(widget->foregroundRole(),
                  widget == &field ? QPalette::Text : QPalette::WindowText);
    }
}

TEST(LabeledEdit, LabelLiesOnTheParentsBackground)
{
    const QColor green(0, 128, 0);
    QWidget window;
    window.resize(463, 450);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, green);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    TLabeledEdit field(QStringLiteral("Versuch"), &window);
    field.setGeometry(64, 416, 25, 21);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    const QRect label = field.EditLabel()->geometry();
    const QImage image = window.grab(label).toImage();
    ASSERT_FALSE(image.isNull());
    int greenPixels = 0;
    int darkPixels = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // The green must be tested first: its own lightness is (128 + 0) / 2 = 64, below 100,
            // so the background would otherwise count as dark.
            if (pixel == green)
                ++greenPixels;
            else if (pixel.lightness() < 100)
                ++darkPixels;
        }
    }
    // Counted from the image, which has more pixels than the label's rectangle on a scaled screen.
    const int all = image.width() * image.height();
    EXPECT_GT(greenPixels, all / 2) << "the label paints a background of its own";
    EXPECT_GT(darkPixels, 0) << "the caption is not drawn";
}
