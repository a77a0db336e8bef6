// The info window.
#include "info.h"

#include "about.h"
#include "accessibility.h"
#include "error_box.h"
#include "layout_style.h"
#include "program/layout.h"
#include "program/texts.h"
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

// paintEvent passes this pair in one order and then swapped, so the same two tones give the sunken
// outer ring and the raised inner one.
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
        // The fill covers the whole widget, so it has to come before the bevels, which paint over
        // its outermost two pixels.
        painter.fillRect(rect(), platform::colourOf(program::infowindow::PanelColour));
        QRect edge = rect();
        Bevel(painter, edge, BevelShadow, BevelHighlight);
        // One pixel in on each side puts the second ring directly inside the first: on a panel 100
        // wide the outer ring uses columns 0 and 99, the inner one 1 and 98.
        edge.adjust(1, 1, -1, -1);
        Bevel(painter, edge, BevelHighlight, BevelShadow);
    }

private:
    // Top and left edge in one colour, bottom and right in the other.
    static void Bevel(QPainter& painter, const QRect& r, const QColor& topLeft, const QColor& bottomRight)
    {
        painter.fillRect(r.left(), r.top(), r.width(), 1, topLeft);
        painter.fillRect(r.left(), r.top(), 1, r.height(), topLeft);
        // QRect's bottom() and right() are the last row and column inside the rectangle, so no
        // edge falls outside it. These two fills come last and so win the shared corners: the top
        // right and bottom left pixels take the bottomRight colour.
        painter.fillRect(r.left(), r.bottom(), r.width(), 1, bottomRight);
        painter.fillRect(r.right(), r.top(), 1, r.height(), bottomRight);
    }
};

void SetTextColour(QLabel* label, const QColor& colour)
{
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, colour);
    label->setPalette(colours);
}

QString qs(const char* text) { return QString::fromUtf8(text); }

// A label of the layout on the panel: auto-sized unless the layout gives its size.
QLabel* MakeLabel(QWidget* panel, const program::infowindow::Label& layout)
{
    auto* label = new QLabel(qs(layout.text), panel);
    label->setObjectName(qs(layout.name));
    label->setTextFormat(Qt::PlainText);
    label->setFont(platform::fontOf(layout.font));
    const Qt::Alignment horizontal = layout.align == program::infowindow::Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft;
    label->setAlignment(horizontal | (layout.wordWrap ? Qt::AlignVCenter : Qt::AlignTop));
    label->setWordWrap(layout.wordWrap);
    label->move(layout.box.x, layout.box.y);
    // A width of 0 stands for a label that fits itself to its text. The measuring relies on the
    // text, font and wrapping set above, so those must stay ahead of it.
    if (layout.box.width > 0)
        label->resize(layout.box.width, layout.box.height);
    else
        label->adjustSize();
    if (!layout.windowText)
        SetTextColour(label, platform::colourOf(layout.colour));
    if (layout.handCursor)
        label->setCursor(Qt::PointingHandCursor);
    return label;
}

// Sets a link's font in the order style, colour, size; the label refits its box
// after each step, keeping its left and top edges.
void RestyleLink(QLabel* link, const program::infowindow::LinkLook& look)
{
    // Works on a copy of the current font, so the family is kept. Bold is set for every look,
    // including the one after the pointer has left.
    QFont font = link->font();
    font.setBold(true);
    font.setUnderline(look.underline);
    link->setFont(font);
    link->adjustSize();
    SetTextColour(link, platform::colourOf(look.colour));
    font.setPixelSize(look.pixels);
    link->setFont(font);
    link->adjustSize();
}

} // namespace

TInfoBox::TInfoBox(Build build, QWidget* parent)
    : TModalForm(qs(program::CaptionInfo),
                 QSize(program::infowindow::ClientWidth, program::infowindow::ClientHeight), false, parent)
{
    setObjectName(QStringLiteral("InfoBox"));
    // Called here and not in the base constructor, where the virtual call would not yet reach this
    // class's buildComponents. With Build::AtFirstShowing the label pointers stay null until the
    // window is first shown.
    if (build == Build::Now)
        ensureBuilt();
}

void TInfoBox::buildComponents()
{
    namespace layout = program::infowindow;
    setFont(platform::fontOf(layout::Font));

    Panel1 = new TPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(layout::Panel.x, layout::Panel.y, layout::Panel.width, layout::Panel.height);

    // The labels are children of the panel, so their layout positions count from its top left
    // corner and Qt deletes them with it.
    ProductName = MakeLabel(Panel1, layout::ProductName);
    Version = MakeLabel(Panel1, layout::Version);
    Copyright = MakeLabel(Panel1, layout::Copyright);
    Hinweis = MakeLabel(Panel1, layout::Hinweis);
    Internet = MakeLabel(Panel1, layout::Internet);
    MailTo = MakeLabel(Panel1, layout::MailTo);
    // Only these three labels send their events through eventFilter; the others take no part in
    // hovering or clicking.
    for (QLabel* watched : {Copyright, Internet, MailTo})
        watched->installEventFilter(this);
    // The copyright notice leads to the author window as a link leads to its page.
    for (QLabel* link : {Copyright, Internet, MailTo})
        platform::MarkAsLink(*link);
}

void TInfoBox::SetAutor(TAutor* autor)
{
    autor_ = autor;
}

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
        // Only remembers where the press began; the action waits for the release. The press action
        // of the accessible link sends the same two events and so takes this path too.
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
        pressed_ = nullptr;
        const auto* label = static_cast<QWidget*>(watched);
        // Qt delivers the release to the label that was pressed even when the pointer has since
        // left it. On a label 120 wide, a release at x = 130 is therefore no click.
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
    // The event is passed on whether or not a handler ran, so the labels still get their normal
    // processing unless the base class filters it.
    return TModalForm::eventFilter(watched, event);
}

void TInfoBox::InternetClick()
{
    QDesktopServices::openUrl(QUrl(QString::fromStdString(program::InternetUrl())));
}

void TInfoBox::InternetMouseEnter()
{
    RestyleLink(Internet, program::infowindow::InternetHover);
}

void TInfoBox::InternetMouseLeave()
{
    // Both links return to this one look, while each has its own look for hovering.
    RestyleLink(Internet, program::infowindow::LinkLeft);
}

void TInfoBox::MailToMouseEnter()
{
    RestyleLink(MailTo, program::infowindow::MailToHover);
}

void TInfoBox::MailToMouseLeave()
{
    RestyleLink(MailTo, program::infowindow::LinkLeft);
}

void TInfoBox::MailToClick()
{
    QDesktopServices::openUrl(QUrl(QString::fromStdString(program::MailToUrl())));
}

void TInfoBox::CopyrightClick()
{
    // Leaves through platform::guarded in eventFilter, so the exception does not travel on into
    // Qt's event dispatch.
    if (!autor_)
        throw rtl::Exception("Das Fenster \"Der Autor\" fehlt");
    autor_->ShowModal();
}

} // namespace help
