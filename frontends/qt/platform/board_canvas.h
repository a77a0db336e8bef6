// The board's drawing operations on a QPainter, for the core's board painter.
#pragma once

#include <QColor>
#include <QPalette>
#include <array>

#include "bitmap_image.h"
#include "pictures/board_painter.h"

class QPainter;

namespace platform {

// The slots' pictures as Qt images, kept from one painting to the next.
using TSlotImages = std::array<TPictureImage, pictures::Bildzahl>;

// A painter set to the client area's device pixels (paintInDevicePixels) and clipped
// to it. The colours are the palette's active window and highlight colours and the
// grid line's silver. A picture drawn at its own pixels' size is drawn from the
// picture itself; at any other size from one image per slot made from the pixels
// CellPicture gives, each pixel repeated for a whole multiple, else scaled smoothly
// (TPictureImage::scaled). The line beside a picture comes with the picture in one
// blit where the picture is drawn at its own size.
class TBoardCanvas final : public pictures::BoardCanvas {
public:
    TBoardCanvas(QPainter& painter, const QPalette& colours, TSlotImages& images);

    void fill(const pictures::Rect& area, pictures::BoardColour colour) override;
    void drawPicture(const pictures::Rect& at, const pictures::CellPicture& picture) override;
    void drawPictureWithLine(const pictures::Rect& at, const pictures::CellPicture& picture,
                             const pictures::Rect& line) override;
    // One device pixel a dot.
    void drawFocusRect(const pictures::Rect& cell) override;

    // The grid lines' colour, silver.
    static inline const QColor LineColour{192, 192, 192};

private:
    QPainter& painter_;
    QColor window_;
    QColor highlight_;
    TSlotImages& images_;
};

} // namespace platform
