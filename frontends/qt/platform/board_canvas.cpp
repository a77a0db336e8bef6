// Fills, pictures and the focus rectangle of the board on a QPainter.
#include "board_canvas.h"

#include <QPainter>

namespace platform {

namespace {

QRect qRect(const pictures::Rect& r)
{
    return QRect(r.x, r.y, r.width, r.height);
}

// Whether the picture is drawn from its own pixels at their own size.
bool asItIs(const pictures::Rect& at, const pictures::CellPicture& picture)
{
    return !picture.sharp() && at.width == picture.own->Width() && at.height == picture.own->Height();
}

} // namespace

TBoardCanvas::TBoardCanvas(QPainter& painter, const QPalette& colours, TSlotImages& images)
    : painter_(painter)
    , window_(colours.color(QPalette::Active, QPalette::Base))
    , highlight_(colours.color(QPalette::Active, QPalette::Highlight))
    , images_(images)
{
}

void TBoardCanvas::fill(const pictures::Rect& area, pictures::BoardColour colour)
{
    switch (colour) {
    case pictures::BoardColour::Window:
        painter_.fillRect(qRect(area), window_);
        return;
    case pictures::BoardColour::Highlight:
        painter_.fillRect(qRect(area), highlight_);
        return;
    case pictures::BoardColour::Line:
        painter_.fillRect(qRect(area), LineColour);
        return;
    }
}

void TBoardCanvas::drawPicture(const pictures::Rect& at, const pictures::CellPicture& picture)
{
    TPictureImage& image = images_[static_cast<std::size_t>(picture.slot)];
    const QPoint corner(at.x, at.y);
    if (asItIs(at, picture))
        painter_.drawImage(corner, image.of(*picture.own));
    else
        painter_.drawImage(corner, image.scaled(*picture.own, picture.sharp() ? picture.pixels : nullptr,
                                                QSize(at.width, at.height)));
}

void TBoardCanvas::drawPictureWithLine(const pictures::Rect& at, const pictures::CellPicture& picture,
                                       const pictures::Rect& line)
{
    // The line lies right beside the picture over its rows, as the core asks for it.
    if (!asItIs(at, picture) || line.x != at.x + at.width || line.y != at.y || line.height != at.height) {
        BoardCanvas::drawPictureWithLine(at, picture, line);
        return;
    }
    TPictureImage& image = images_[static_cast<std::size_t>(picture.slot)];
    painter_.drawImage(QPoint(at.x, at.y), image.withRightEdge(*picture.own, line.width, LineColour));
}

// Inverts every second pixel along the edges of the cell, starting at its top-left corner.
void TBoardCanvas::drawFocusRect(const pictures::Rect& cell)
{
    const QRect rect = qRect(cell);
    if (rect.isEmpty())
        return;
    painter_.save();
    painter_.setCompositionMode(QPainter::RasterOp_NotDestination);
    const auto dot = [&](int x, int y) {
        if ((x - rect.left() + y - rect.top()) % 2 == 0)
            painter_.fillRect(x, y, 1, 1, Qt::black);
    };
    for (int x = rect.left(); x <= rect.right(); ++x) {
        dot(x, rect.top());
        if (rect.bottom() > rect.top())
            dot(x, rect.bottom());
    }
    for (int y = rect.top() + 1; y < rect.bottom(); ++y) {
        dot(rect.left(), y);
        if (rect.right() > rect.left())
            dot(rect.right(), y);
    }
    painter_.restore();
}

} // namespace platform
