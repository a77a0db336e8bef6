// The author window's picture on screens scaled to 100 %, 150 % and 200 %, read in
// device pixels: the compiled-in picture at 100 %, its twice-size version above.
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include "about.h"
#include "device_shot.h"
#include "modal_responder.h"

namespace {

QImage compiledIn(const char* name)
{
    return QImage(QString::fromLatin1(name)).convertToFormat(QImage::Format_RGB32);
}

// The author window shown at the scale the suite runs at, and the device pixels
// its picture shows.
struct ShownAutor {
    explicit ShownAutor(qreal expectedScale)
    {
        autor.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&autor));
        EXPECT_EQ(autor.devicePixelRatioF(), expectedScale) << "the suite runs with QT_SCALE_FACTOR=" << expectedScale;
        bild = autor.findChild<QLabel*>(QStringLiteral("AutorBild"));
        EXPECT_NE(bild, nullptr);
    }

    QImage picture()
    {
        bild->repaint();
        return testsupport::deviceShot(autor).copy(testsupport::devicePixels(*bild, bild->rect()));
    }

    help::TAutor autor;
    QLabel* bild = nullptr;
};

TEST(AutorAtOne, ThePictureIsTheCompiledInFilePixelForPixel)
{
    ShownAutor shown(1);
    ASSERT_NE(shown.bild, nullptr);
    EXPECT_EQ(shown.picture(), compiledIn(":/paarfix/autor.bmp"));
}

TEST(AutorAtTwo, ThePictureIsTheTwiceSizeFileDevicePixelForDevicePixel)
{
    ShownAutor shown(2);
    ASSERT_NE(shown.bild, nullptr);
    EXPECT_EQ(shown.bild->size(), QSize(150, 156));
    EXPECT_EQ(shown.picture(), compiledIn(":/paarfix/autor@2x.bmp"));
}

// At 150 % the picture's 150 × 156 layout pixels are 225 × 234 device pixels,
// made from the twice-size file scaled down smoothly, not from the picture scaled up.
TEST(AutorAtOneAndAHalf, ThePictureIsTheTwiceSizeFileScaledSmoothlyToItsDevicePixels)
{
    ShownAutor shown(1.5);
    ASSERT_NE(shown.bild, nullptr);
    const QImage drawn = shown.picture();
    ASSERT_EQ(drawn.size(), QSize(225, 234));
    const QImage sharp = compiledIn(":/paarfix/autor@2x.bmp").scaled(drawn.size(), Qt::IgnoreAspectRatio,
                                                                     Qt::SmoothTransformation);
    const QImage blown = compiledIn(":/paarfix/autor.bmp").scaled(drawn.size(), Qt::IgnoreAspectRatio,
                                                                 Qt::SmoothTransformation);
    EXPECT_EQ(drawn, sharp);
    EXPECT_NE(drawn, blown);
}

} // namespace
