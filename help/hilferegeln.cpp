// The rules window.
#include "hilferegeln.h"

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

namespace help {

namespace {

// The ten lines of the rules; the sixth ends with a blank, the ninth is empty.
const char* const RegelText = "Es werden 12 Kartenpaare verdeckt hingelegt.\n"
                              "Du musst die Pärchen ermitteln.\n"
                              "Dazu klickst du eine Karte an,\n"
                              "anschließend eine zweite.\n"
                              "Sind beide Karten gleich, bleiben\n"
                              "sie offen liegen andernfalls werden sie \n"
                              "wieder verdeckt.\n"
                              "Trainiere also dein Gedächtnis!!!\n"
                              "\n"
                              "Viel Spaß";

QFont PixelFont(const QString& family, int pixels, bool bold)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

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

TRegelnBox::TRegelnBox(QWidget* parent)
    : TModalForm(QStringLiteral("Anleitung"), QSize(366, 243), true, parent)
{
    setObjectName(QStringLiteral("RegelnBox"));
    setFont(PixelFont(QStringLiteral("MS Sans Serif"), 11, false));

    MemoTip = new QTextEdit(this);
    MemoTip->setObjectName(QStringLiteral("MemoTip"));
    MemoTip->setGeometry(13, 46, 332, 179);
    MemoTip->setFont(PixelFont(QStringLiteral("MS Sans Serif"), 15, true));
    QPalette memoColours = MemoTip->palette();
    memoColours.setColor(QPalette::Base, QColor(255, 255, 0));
    memoColours.setColor(QPalette::Text, QColor(0, 0, 255));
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
    MemoTip->setPlainText(QString::fromUtf8(RegelText));
    MemoTip->document()->setUndoRedoEnabled(false);
    QTextCursor everything(MemoTip->document());
    everything.select(QTextCursor::Document);
    everything.mergeBlockFormat(RegelZeilen(MemoTip->font()));
    MemoTip->setReadOnly(true);
    MemoTip->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    MemoTip->setFocusPolicy(Qt::StrongFocus);

    LabelH = new QLabel(QStringLiteral("Hinweise zum Spiel"), this);
    LabelH->setObjectName(QStringLiteral("LabelH"));
    LabelH->move(85, 12);
    LabelH->setFont(PixelFont(QStringLiteral("Kids"), 16, true));
    LabelH->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette headingColours = LabelH->palette();
    headingColours.setColor(QPalette::WindowText, QColor(255, 0, 0));
    LabelH->setPalette(headingColours);
    LabelH->setAutoFillBackground(true);
    LabelH->adjustSize();
    LabelH->setFocusPolicy(Qt::NoFocus);

    MemoTip->setFocus();
}

} // namespace help
