// Painting, presses and keyboard moves of the draw grid.
#include "platform/draw_grid.h"

#include <algorithm>

#include "program/layout.h"

namespace web {

namespace {

constexpr std::uint32_t rgb(program::Rgb c)
{
    return 0xFF000000u | std::uint32_t(c.r) << 16 | std::uint32_t(c.g) << 8 | c.b;
}

// The desktop colours the grid is drawn in: the window colour, the highlight of a
// selected cell, and the sunken edge's four shades, outer and inner.
constexpr std::uint32_t WindowColour = 0xFFFFFFFF;
constexpr std::uint32_t HighlightColour = 0xFF0A246A;
constexpr std::uint32_t LineColour = rgb(program::clSilver);
constexpr std::uint32_t EdgeShadow = 0xFF808080;
constexpr std::uint32_t EdgeDarkShadow = 0xFF404040;
constexpr std::uint32_t EdgeLight = 0xFFD4D0C8;
constexpr std::uint32_t EdgeHighlight = 0xFFFFFFFF;

Rect intersect(const Rect& a, const Rect& b)
{
    const int left = std::max(a.x, b.x);
    const int top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.width, b.x + b.width);
    const int bottom = std::min(a.y + a.height, b.y + b.height);
    if (right <= left || bottom <= top)
        return {};
    return {left, top, right - left, bottom - top};
}

bool empty(const Rect& r)
{
    return r.width <= 0 || r.height <= 0;
}

} // namespace

TDrawGrid::TDrawGrid(int width, int height, int colWidth, int rowHeight)
{
    geometry_.colWidth = colWidth;
    geometry_.rowHeight = rowHeight;
    resize(width, height);
}

void TDrawGrid::setDefaultColWidth(int width)
{
    geometry_.colWidth = width;
    markAll();
}

void TDrawGrid::setDefaultRowHeight(int height)
{
    geometry_.rowHeight = height;
    markAll();
}

void TDrawGrid::setWidth(int width)
{
    resize(width, height_);
}

void TDrawGrid::setHeight(int height)
{
    resize(width_, height);
}

void TDrawGrid::resize(int width, int height)
{
    width_ = std::max(width, 2 * FrameWidth);
    height_ = std::max(height, 2 * FrameWidth);
    rgba_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0);
    resized_ = true;
    drawFrame();
    markAll();
}

TGridRect TDrawGrid::Selection() const
{
    return {std::min(current_.col, anchor_.col), std::min(current_.row, anchor_.row),
            std::max(current_.col, anchor_.col), std::max(current_.row, anchor_.row)};
}

// ---- painting

void TDrawGrid::markAll()
{
    marks_.assign(1, client());
}

void TDrawGrid::mark(const Rect& area)
{
    marks_.push_back(area);
}

void TDrawGrid::markCell(int col, int row)
{
    mark(CellRect(col, row));
}

void TDrawGrid::Repaint()
{
    marks_.clear();
    paint(client());
}

void TDrawGrid::paintMarked()
{
    // Several cells marked by one move are painted one by one, so that a cell that
    // lies between them keeps what it shows.
    std::vector<Rect> marks;
    marks.swap(marks_);
    for (const Rect& area : marks)
        paint(area);
    if (resized_)
        show({});
}

void TDrawGrid::paint(const Rect& area)
{
    clip_ = intersect(area, client());
    if (empty(clip_))
        return;
    const int pitchX = geometry_.pitchX();
    const int pitchY = geometry_.pitchY();
    const Rect grid{0, 0, geometry_.clientWidth(), geometry_.clientHeight()};

    // What lies beyond the last column or row has the window colour.
    fill(intersect(clip_, {grid.width, 0, client().width, client().height}), WindowColour);
    fill(intersect(clip_, {0, grid.height, client().width, client().height}), WindowColour);

    for (int col = 0; col < ColCount(); ++col)
        fill(intersect(clip_, {col * pitchX + geometry_.colWidth, 0, geometry_.lineWidth, grid.height}), LineColour);
    for (int row = 0; row < RowCount(); ++row)
        fill(intersect(clip_, {0, row * pitchY + geometry_.rowHeight, grid.width, geometry_.lineWidth}), LineColour);

    const TGridRect selection = Selection();
    for (int row = 0; row < RowCount(); ++row) {
        for (int col = 0; col < ColCount(); ++col) {
            const Rect cell = CellRect(col, row);
            const Rect withLines{cell.x, cell.y, pitchX, pitchY};
            if (empty(intersect(withLines, clip_)))
                continue;
            const bool isCurrent = col == current_.col && row == current_.row;
            const bool highlit = selection.contains(col, row) && !(focused_ && isCurrent);
            fill(intersect(cell, clip_), highlit ? HighlightColour : WindowColour);
            if (OnDrawCell)
                OnDrawCell(col, row);
            if (focused_ && isCurrent)
                drawFocusRect(cell);
        }
    }
    show({clip_.x + FrameWidth, clip_.y + FrameWidth, clip_.width, clip_.height});
}

void TDrawGrid::fill(const Rect& area, std::uint32_t colour)
{
    if (empty(area))
        return;
    const std::uint8_t r = colour >> 16 & 0xFF;
    const std::uint8_t g = colour >> 8 & 0xFF;
    const std::uint8_t b = colour & 0xFF;
    for (int y = area.y; y < area.y + area.height; ++y) {
        std::uint8_t* p = &rgba_[(static_cast<std::size_t>(y + FrameWidth) * width_ + area.x + FrameWidth) * 4];
        for (int x = 0; x < area.width; ++x, p += 4) {
            p[0] = r;
            p[1] = g;
            p[2] = b;
            p[3] = 0xFF;
        }
    }
}

void TDrawGrid::drawPicture(int x, int y, const PixelView& picture)
{
    const Rect area = intersect({x, y, picture.width, picture.height}, clip_);
    if (empty(area) || !picture.pixels)
        return;
    for (int row = area.y; row < area.y + area.height; ++row) {
        const std::uint32_t* from = picture.pixels + static_cast<std::size_t>(row - y) * picture.width + (area.x - x);
        std::uint8_t* p = &rgba_[(static_cast<std::size_t>(row + FrameWidth) * width_ + area.x + FrameWidth) * 4];
        for (int col = 0; col < area.width; ++col, p += 4) {
            // Drawn opaque: whatever the top byte holds is no transparency.
            const std::uint32_t c = from[col];
            p[0] = c >> 16 & 0xFF;
            p[1] = c >> 8 & 0xFF;
            p[2] = c & 0xFF;
            p[3] = 0xFF;
        }
    }
}

// Inverts every second pixel along the edges of the cell, from its top-left corner.
void TDrawGrid::drawFocusRect(const Rect& cell)
{
    const auto dot = [&](int x, int y) {
        if ((x - cell.x + y - cell.y) % 2 != 0 || x < clip_.x || y < clip_.y || x >= clip_.x + clip_.width
            || y >= clip_.y + clip_.height)
            return;
        std::uint8_t* p = &rgba_[(static_cast<std::size_t>(y + FrameWidth) * width_ + x + FrameWidth) * 4];
        p[0] = 0xFF - p[0];
        p[1] = 0xFF - p[1];
        p[2] = 0xFF - p[2];
    };
    const int right = cell.x + cell.width - 1;
    const int bottom = cell.y + cell.height - 1;
    for (int x = cell.x; x <= right; ++x) {
        dot(x, cell.y);
        if (bottom > cell.y)
            dot(x, bottom);
    }
    for (int y = cell.y + 1; y < bottom; ++y) {
        dot(cell.x, y);
        if (right > cell.x)
            dot(right, y);
    }
}

void TDrawGrid::drawFrame()
{
    const auto put = [&](int x, int y, int w, int h, std::uint32_t colour) {
        for (int row = y; row < y + h; ++row)
            for (int col = x; col < x + w; ++col) {
                std::uint8_t* p = &rgba_[(static_cast<std::size_t>(row) * width_ + col) * 4];
                p[0] = colour >> 16 & 0xFF;
                p[1] = colour >> 8 & 0xFF;
                p[2] = colour & 0xFF;
                p[3] = 0xFF;
            }
    };
    const int w = width_;
    const int h = height_;
    put(0, 0, 1, h - 1, EdgeShadow);
    put(0, 0, w - 1, 1, EdgeShadow);
    put(0, h - 1, w, 1, EdgeHighlight);
    put(w - 1, 0, 1, h, EdgeHighlight);
    put(1, 1, 1, h - 3, EdgeDarkShadow);
    put(1, 1, w - 3, 1, EdgeDarkShadow);
    put(1, h - 2, w - 2, 1, EdgeLight);
    put(w - 2, 1, 1, h - 2, EdgeLight);
}

void TDrawGrid::show(const Rect& outer)
{
    if (!OnShow)
        return;
    // After a resize the page gets the whole buffer once, frame and all.
    const Rect changed = resized_ ? Rect{0, 0, width_, height_} : outer;
    resized_ = false;
    if (!empty(changed))
        OnShow(rgba_, width_, height_, changed);
}

// ---- current cell and selection

game::Cell TDrawGrid::clamp(game::Cell cell) const
{
    return {std::clamp(cell.col, 0, ColCount() - 1), std::clamp(cell.row, 0, RowCount() - 1)};
}

void TDrawGrid::moveCurrent(game::Cell current, game::Cell anchor)
{
    const game::Cell oldCurrent = current_;
    const TGridRect oldSelection = Selection();
    current_ = clamp(current);
    anchor_ = clamp(anchor);
    const TGridRect selection = Selection();
    // Only the cells whose marking changes are painted again.
    for (int row = 0; row < RowCount(); ++row)
        for (int col = 0; col < ColCount(); ++col) {
            const bool wasCurrent = col == oldCurrent.col && row == oldCurrent.row;
            const bool isCurrent = col == current_.col && row == current_.row;
            const bool wasHighlit = oldSelection.contains(col, row) && !(focused_ && wasCurrent);
            const bool isHighlit = selection.contains(col, row) && !(focused_ && isCurrent);
            if (wasHighlit != isHighlit || (focused_ && wasCurrent != isCurrent))
                markCell(col, row);
        }
}

void TDrawGrid::focusChanged(bool focused)
{
    if (focused == focused_)
        return;
    focused_ = focused;
    markCell(current_.col, current_.row);
}

// ---- mouse and keyboard

void TDrawGrid::mouseDown(int x, int y, int button, bool isDouble, bool shift)
{
    if (!enabled_)
        return;
    const int cx = x - FrameWidth;
    const int cy = y - FrameWidth;
    const Rect area = client();
    if (cx < 0 || cy < 0 || cx >= area.width || cy >= area.height)
        return;
    if (button == 0 && !isDouble) {
        const game::Cell cell = MouseToCell(cx, cy);
        if (cell.col >= 0) {
            moveCurrent(shift ? current_ : cell, cell);
            selecting_ = true;
        }
    }
    if (OnMouseDown)
        OnMouseDown(button, isDouble, cx, cy);
}

void TDrawGrid::mouseMove(int x, int y, bool leftHeld)
{
    if (!selecting_ || !leftHeld || !enabled_)
        return;
    const game::Cell cell = MouseToCell(x - FrameWidth, y - FrameWidth);
    if (cell.col >= 0 && !(cell == anchor_))
        moveCurrent(current_, cell);
}

void TDrawGrid::mouseUp(int button)
{
    if (button == 0)
        selecting_ = false;
}

void TDrawGrid::key(GridKey key, bool shift, bool ctrl)
{
    if (!enabled_ || !focused_)
        return;
    game::Cell next = current_;
    switch (key) {
    case GridKey::Up:
        if (!ctrl)
            --next.row;
        break;
    case GridKey::Down:
        if (!ctrl)
            ++next.row;
        break;
    case GridKey::Left:
        if (!ctrl)
            --next.col;
        break;
    case GridKey::Right:
        if (!ctrl)
            ++next.col;
        break;
    // Every row is in view, so a page is all rows.
    case GridKey::PageUp:
        next.row = ctrl ? 0 : next.row - RowCount();
        break;
    case GridKey::PageDown:
        next.row = ctrl ? RowCount() - 1 : next.row + RowCount();
        break;
    case GridKey::Home:
        next.col = 0;
        if (ctrl)
            next.row = 0;
        break;
    case GridKey::End:
        next.col = ColCount() - 1;
        if (ctrl)
            next.row = RowCount() - 1;
        break;
    }
    next = clamp(next);
    moveCurrent(next, shift ? anchor_ : next);
}

} // namespace web
