// The author window.
#include "about.h"

#include <QFont>
#include <QLabel>
#include <QPixmap>

namespace help {

TAutor::TAutor(QWidget* parent)
    : TModalForm(QStringLiteral("Der Autor"), QSize(186, 189), false, parent)
{
    setObjectName(QStringLiteral("Autor"));
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    setFont(font);
    // The picture shows its tooltip whether or not this window is the active one.
    setAttribute(Qt::WA_AlwaysShowToolTips);

    AutorBild = new QLabel(this);
    AutorBild->setObjectName(QStringLiteral("AutorBild"));
    const QPixmap picture(QStringLiteral(":/paarfix/autor.bmp"));
    AutorBild->setPixmap(picture);
    AutorBild->setScaledContents(false);
    AutorBild->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    AutorBild->setGeometry(16, 16, picture.width(), picture.height());
    AutorBild->setCursor(Qt::PointingHandCursor);
    AutorBild->setToolTip(QStringLiteral("Altmeister"));
}

} // namespace help
