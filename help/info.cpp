// The info window.
#include "info.h"

#include "about.h"
#include "errorbox.h"
#include "rtl/errors.h"

#include <QDesktopServices>
#include <QFont>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QUrl>

namespace help {

namespace {

const QColor Lime(0, 255, 0);
const QColor BevelShadow(128, 128, 128);
const QColor BevelHighlight(255, 255, 255);

// The lime card behind the labels: an outer lowered and an inner raised bevel,
// one pixel each, and no caption.
class TPanel : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Lime);
        QRect edge = rect();
        Bevel(painter, edge, BevelShadow, BevelHighlight);
        // One pixel in on each side, so the inner bevel lies directly inside the outer one: at 369
        // × 193 it spans columns 1..367 and rows 1..191.
        edge.adjust(1, 1, -1, -1);
        Bevel(painter, edge, BevelHighlight, BevelShadow);
    }

private:
    // Top and left edge in one colour, bottom and right in the other.
    static void Bevel(QPainter& painter, const QRect& r, const QColor& topLeft, const QColor& bottomRight)
    {
        painter.fillRect(r.left(), r.top(), r.width(), 1, topLeft);
        painter.fillRect(r.left(), r.top(), 1, r.height(), topLeft);
        // bottom() and right() name the last pixel inside the rectangle, so both strips stay
        // within it. Drawn after the top and left strips, they decide the two shared corners:
        // bottom left and top right take the second colour.
        painter.fillRect(r.left(), r.bottom(), r.width(), 1, bottomRight);
        painter.fillRect(r.right(), r.top(), 1, r.height(), bottomRight);
    }
};

QFont PixelFont(const QString& family, int pixels, bool bold)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

void SetTextColour(QLabel* label, const QColor& colour)
{
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, colour);
    label->setPalette(colours);
}

// Creates the label as a child of the panel, which thereby owns it; at counts from the panel's
// corner, not the window's.
QLabel* MakeLabel(QWidget* panel, const char* name, const QString& text, QPoint at, const QFont& font)
{
    auto* label = new QLabel(text, panel);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->move(at);
    // Fits the box to the text, so text and font must be set by now. A caller that wants a fixed
    // box resizes the label afterwards.
    label->adjustSize();
    return label;
}

// Sets a link's font in the order style, colour, size; the label refits its box
// after each step, keeping its left and top edges.
void RestyleLink(QLabel* link, bool underline, const QColor& colour, int pixels)
{
    QFont font = link->font();
    font.setBold(true);
    font.setUnderline(underline);
    link->setFont(font);
    link->adjustSize();
    SetTextColour(link, colour);
    // The local font still carries the bold and underline settings from above, so this second
    // assignment changes the size alone.
    font.setPixelSize(pixels);
    link->setFont(font);
    link->adjustSize();
}

const QColor Black(0, 0, 0);
const QColor Purple(128, 0, 128);
const QColor Red(255, 0, 0);
// A point is 1/72 inch: 10 × 96 / 72 = 13.3 gives 13 here, and 14 × 96 / 72 = 18.7 gives the 19
// below.
constexpr int LinkPixels = 13;      // 10 points at 96 pixels per inch
constexpr int HoverPixels = 19;     // 14 points at 96 pixels per inch

} // namespace

TInfoBox::TInfoBox(QWidget* parent)
    : TModalForm(QStringLiteral("Über das Programm"), QSize(402, 229), false, parent)
{
    setObjectName(QStringLiteral("InfoBox"));
    const QString sansSerif = QStringLiteral("MS Sans Serif");
    setFont(PixelFont(sansSerif, 10, false));

    Panel1 = new TPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(16, 16, 369, 193);

    ProductName = MakeLabel(Panel1, "ProductName", QStringLiteral("Paarfix"), {136, 16},
                            PixelFont(QStringLiteral("Kids"), 20, true));
    ProductName->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    ProductName->resize(105, 25);
    SetTextColour(ProductName, Red);

    const QFont labelFont = PixelFont(sansSerif, 10, true);
    Version = MakeLabel(Panel1, "Version", QStringLiteral("Version 1.1.0"), {152, 48}, labelFont);
    Copyright = MakeLabel(Panel1, "Copyright", QString::fromUtf8(CopyrightText), {144, 72}, labelFont);
    Copyright->setCursor(Qt::PointingHandCursor);

    Hinweis = MakeLabel(Panel1, "Hinweis", QStringLiteral("Dies Superprogramm wurde  Anno 2004 entwickelt."),
                        {40, 93}, labelFont);
    // Wrapping works against the box width, which the resize below fixes at 297 pixels in place of
    // the fitted one.
    Hinweis->setWordWrap(true);
    Hinweis->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Hinweis->resize(297, 26);
    SetTextColour(Hinweis, Black);

    const QFont linkFont = PixelFont(sansSerif, LinkPixels, true);
    Internet = MakeLabel(Panel1, "Internet", QString::fromLatin1(MakerHost), {96, 128}, linkFont);
    MailTo = MakeLabel(Panel1, "MailTo", QString::fromLatin1(ContactMail), {112, 160}, linkFont);
    for (QLabel* watched : {Copyright, Internet, MailTo})
        watched->installEventFilter(this);
    Internet->setCursor(Qt::PointingHandCursor);
    MailTo->setCursor(Qt::PointingHandCursor);
}

void TInfoBox::SetAutor(TAutor* autor)
{
    autor_ = autor;
}

// A click is a left press and a left release on the same label, with the release inside it;
// pressed_ carries the label from one event to the other.
bool TInfoBox::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Enter:
        if (watched == Internet)
            platform::guarded([this] { InternetMouseEnter(); });
        else if (watched == MailTo)
            platform::guarded([this] { MailToMouseEnter(); });
        break;
    case QEvent::Leave:
        if (watched == Internet)
            platform::guarded([this] { InternetMouseLeave(); });
        else if (watched == MailTo)
            platform::guarded([this] { MailToMouseLeave(); });
        break;
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            pressed_ = watched;
        break;
    case QEvent::MouseButtonDblClick:
        // The second press of a double click is no click: a double click opens a
        // link once, with its first press and release.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            pressed_ = nullptr;
        break;
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton || pressed_ != watched)
            break;
        // Cleared before the position test and before any handler runs, so a press dragged off the
        // label is used up too, and the modal author window opens with no press pending.
        pressed_ = nullptr;
        const auto* label = static_cast<QWidget*>(watched);
        // Qt sends the release to the label that took the press even when the pointer has left it,
        // hence this test, made in the label's own coordinates.
        if (!label->rect().contains(mouse->position().toPoint()))
            break;
        if (watched == Internet)
            platform::guarded([this] { InternetClick(); });
        else if (watched == MailTo)
            platform::guarded([this] { MailToClick(); });
        else if (watched == Copyright)
            platform::guarded([this] { CopyrightClick(); });
        break;
    }
    default:
        break;
    }
    // Handled events go on to the base class as well; its result decides whether the label still
    // receives them.
    return TModalForm::eventFilter(watched, event);
}

void TInfoBox::InternetClick()
{
    QDesktopServices::openUrl(QUrl(QStringLiteral("http://") + QString::fromLatin1(MakerHost)));
}

void TInfoBox::InternetMouseEnter()
{
    RestyleLink(Internet, true, Purple, HoverPixels);
}

void TInfoBox::InternetMouseLeave()
{
    RestyleLink(Internet, false, Black, LinkPixels);
}

void TInfoBox::MailToMouseEnter()
{
    RestyleLink(MailTo, true, Red, HoverPixels);
}

void TInfoBox::MailToMouseLeave()
{
    RestyleLink(MailTo, false, Black, LinkPixels);
}

void TInfoBox::MailToClick()
{
    QDesktopServices::openUrl(
        QUrl(QStringLiteral("mailto:") + QString::fromLatin1(ContactMail) + QStringLiteral("?subject=Probieren")));
}

// Without an author window the click raises an exception, inside the guarded call that eventFilter
// makes.
void TInfoBox::CopyrightClick()
{
    if (!autor_)
        throw rtl::Exception("Das Fenster \"Der Autor\" fehlt");
    autor_->ShowModal();
}

} // namespace help
