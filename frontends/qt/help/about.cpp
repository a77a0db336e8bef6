// The author window.
#include "about.h"

#include <QFile>
#include <QImage>
#include <cstdint>
#include <span>

#include "bitmap_image.h"
#include "bmpdecode.h"
#include "image.h"
#include "layout_style.h"
#include "program/layout.h"
#include "program/texts.h"
#include "rtl/errors.h"

namespace help {

namespace {

// A compiled-in picture, read by the program's own decoder like every picture file,
// so that each front-end shows the same pixels; a null image when it is missing.
QImage compiledIn(const QString& name)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    const QByteArray bytes = file.readAll();
    const bitmap::Image image = bitmap::decode(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())));
    // A copy: the image goes now.
    return platform::imageOf(image).copy();
}

// The picture at twice the size, never an error: without it the picture is shown
// as it is.
QImage compiledInSharp(const QString& name)
{
    try {
        return compiledIn(name);
    } catch (const rtl::Exception&) {
        return QImage();
    }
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
    setFont(platform::fontOf(program::HelpWindowFont));

    auto* bild = new platform::TImage(this);
    AutorBild = bild;
    AutorBild->setObjectName(QStringLiteral("AutorBild"));
    // The twice-size picture makes it sharp on a screen scaled above 100 %.
    const QImage picture = compiledIn(QStringLiteral(":/paarfix/autor.bmp"));
    bild->setPictures(picture, compiledInSharp(QStringLiteral(":/paarfix/autor@2x.bmp")));
    AutorBild->setScaledContents(false);
    AutorBild->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    AutorBild->setGeometry(program::autorwindow::Picture.x, program::autorwindow::Picture.y, picture.width(),
                           picture.height());
    AutorBild->setCursor(Qt::PointingHandCursor);
    AutorBild->setToolTip(QString::fromUtf8(program::HintAutorBild));
    AutorBild->setAccessibleName(QString::fromUtf8(program::HintAutorBild));
}

} // namespace help
