// The author window.
#include "about.h"

#include <QFile>
#include <QFont>
#include <QLabel>
#include <QPixmap>
#include <cstdint>
#include <span>

#include "bitmapimage.h"
#include "bmpdecode.h"
#include "program/layout.h"
#include "program/texts.h"

namespace help {

namespace {

// The compiled-in picture, read by the program's own decoder like every picture file,
// so that each front-end shows the same pixels.
QPixmap autorBild()
{
    QFile file(QStringLiteral(":/paarfix/autor.bmp"));
    if (!file.open(QIODevice::ReadOnly))
        return QPixmap();
    const QByteArray bytes = file.readAll();
    const bitmap::Image image = bitmap::decode(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())));
    // A copy: a pixmap may keep sharing the image it is made from, and image goes now.
    return QPixmap::fromImage(platform::imageOf(image).copy());
}

} // namespace

TAutor::TAutor(Build build, QWidget* parent)
    : TModalForm(QString::fromUtf8(program::CaptionAutor),
                 QSize(program::autorwindow::ClientWidth, program::autorwindow::ClientHeight), false, parent)
{
    setObjectName(QStringLiteral("Autor"));
    // The picture shows its tooltip whether or not this window is the active one.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    if (build == Build::Now)
        ensureBuilt();
}

void TAutor::buildComponents()
{
    QFont font(QString::fromUtf8(program::HelpWindowFont.family));
    font.setPixelSize(program::HelpWindowFont.pixels);
    setFont(font);

    AutorBild = new QLabel(this);
    AutorBild->setObjectName(QStringLiteral("AutorBild"));
    const QPixmap picture = autorBild();
    AutorBild->setPixmap(picture);
    AutorBild->setScaledContents(false);
    AutorBild->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    AutorBild->setGeometry(program::autorwindow::Picture.x, program::autorwindow::Picture.y, picture.width(),
                           picture.height());
    AutorBild->setCursor(Qt::PointingHandCursor);
    AutorBild->setToolTip(QString::fromUtf8(program::HintAutorBild));
}

} // namespace help
