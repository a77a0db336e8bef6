// The rules window.
#include "hilfe_regeln.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLabel>
#include <QPalette>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextOption>

#include <cmath>

#include "layout_style.h"
#include "program/layout.h"
#include "program/texts.h"

namespace help {

namespace {

QString qs(const char* text) { return QString::fromUtf8(text); }

// Every line centred, and the lines one font height apart, as the edit control this
// layout was made for sets them. Qt would add the font's leading to each line and
// round it up to whole pixels: 18 px for Liberation Sans at 15 px, and ten such
// lines need 180 px where the box has 177 inside its frame. Without the leading a
// line takes the height of its glyphs, rounded up (17 px); a line's box then
// overlaps the next one only by the leading, never by a glyph.
QTextBlockFormat RegelZeilen(const QFont& font)
{
    const QFontMetricsF metrics(font);
    QTextBlockFormat format;
    format.setAlignment(Qt::AlignHCenter);
    format.setLineHeight(std::ceil(metrics.height()) - std::ceil(metrics.lineSpacing()),
                         QTextBlockFormat::LineDistanceHeight);
    return format;
}

} // namespace

TRegelnBox::TRegelnBox(Build build, QWidget* parent)
    : TModalForm(qs(program::CaptionRegeln),
                 QSize(program::regelnwindow::ClientWidth, program::regelnwindow::ClientHeight), true, parent)
{
    setObjectName(QStringLiteral("RegelnBox"));
    if (build == Build::Now)
        ensureBuilt();
}

void TRegelnBox::buildComponents()
{
    namespace layout = program::regelnwindow;
    setFont(platform::fontOf(program::HelpWindowFont));

    MemoTip = new QTextEdit(this);
    MemoTip->setObjectName(QStringLiteral("MemoTip"));
    MemoTip->setGeometry(layout::Memo.x, layout::Memo.y, layout::Memo.width, layout::Memo.height);
    MemoTip->setFont(platform::fontOf(layout::MemoFont));
    QPalette memoColours = MemoTip->palette();
    memoColours.setColor(QPalette::Base, platform::colourOf(layout::MemoColour));
    memoColours.setColor(QPalette::Text, platform::colourOf(layout::MemoTextColour));
    MemoTip->setPalette(memoColours);
    MemoTip->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    MemoTip->setLineWidth(1);
    MemoTip->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MemoTip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MemoTip->setAcceptRichText(false);
    MemoTip->setLineWrapMode(QTextEdit::WidgetWidth);
    MemoTip->setWordWrapMode(QTextOption::WordWrap);
    // The edit control this layout was made for keeps only a pixel or two between
    // frame and text; Qt's wider default margin would wrap the first line and push
    // the last below the box, which has no scroll bar.
    MemoTip->document()->setDocumentMargin(0);
    MemoTip->setPlainText(QString::fromStdString(program::RegelnText()));
    MemoTip->document()->setUndoRedoEnabled(false);
    QTextCursor everything(MemoTip->document());
    everything.select(QTextCursor::Document);
    everything.mergeBlockFormat(RegelZeilen(MemoTip->font()));
    MemoTip->setReadOnly(true);
    MemoTip->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    MemoTip->setFocusPolicy(Qt::StrongFocus);
    MemoTip->setAccessibleName(qs(program::TextRegelnHeading));

    LabelH = new QLabel(qs(program::TextRegelnHeading), this);
    LabelH->setObjectName(QStringLiteral("LabelH"));
    LabelH->move(layout::Heading.x, layout::Heading.y);
    LabelH->setFont(platform::fontOf(layout::HeadingFont));
    LabelH->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette headingColours = LabelH->palette();
    headingColours.setColor(QPalette::WindowText, platform::colourOf(layout::HeadingColour));
    LabelH->setPalette(headingColours);
    LabelH->setAutoFillBackground(true);
    LabelH->adjustSize();
    LabelH->setFocusPolicy(Qt::NoFocus);

    MemoTip->setFocus();
}

} // namespace help
