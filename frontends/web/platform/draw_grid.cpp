// Painting of the draw grid in device pixels, and its presses and keys.
#include "platform/draw_grid.h"

#include <algorithm>
#include <cstring>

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

// 0xFFRRGGBB as the buffer's four bytes R, G, B, A, in one store.
void put(std::uint8_t* at, std::uint32_t colour)
{
    const std::uint8_t bytes[4] = {std::uint8_t(colour >> 16), std::uint8_t(colour >> 8), std::uint8_t(colour),
                                   0xFF};
    std::memcpy(at, bytes, 4);
}

pictures::GridButton buttonOf(int button)
{
    return button == 0 ? pictures::GridButton::Left
                       : button == 1 ? pictures::GridButton::Middle : pictures::GridButton::Right;
}

} // namespace

TDrawGrid::Area TDrawGrid::Area::operator&(const Area& o) const
{
    Area a{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    return a.empty() ? Area{} : a;
}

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
    const int frame = device_.at(FrameWidth);
    deviceWidth_ = 2 * frame + device_.at(width_ - 2 * FrameWidth);
    deviceHeight_ = 2 * frame + device_.at(height_ - 2 * FrameWidth);
    rgba_.assign(static_cast<std::size_t>(deviceWidth_) * static_cast<std::size_t>(deviceHeight_) * 4, 0);
    resized_ = true;
    drawFrame();
    markAll();
}

// A new scale draws everything anew at it, as a screen of another density needs.
void TDrawGrid::takeScale()
{
    const double scale = OnScale ? OnScale() : 1;
    if (!(scale > 0) || scale == device_.scale)
        return;
    device_.scale = scale;
    resampled_.clear();
    resize(width_, height_);
}

// ---- where things lie in device pixels

TDrawGrid::Area TDrawGrid::clientArea() const
{
    const int frame = device_.at(FrameWidth);
    return {frame, frame, deviceWidth_ - frame, deviceHeight_ - frame};
}

TDrawGrid::Area TDrawGrid::layoutArea(int x, int y, int width, int height) const
{
    const int frame = device_.at(FrameWidth);
    const int x0 = frame + device_.at(x);
    const int y0 = frame + device_.at(y);
    return {x0, y0, x0 + device_.at(width), y0 + device_.at(height)};
}

TDrawGrid::Area TDrawGrid::cellArea(int col, int row) const
{
    const Rect cell = CellRect(col, row);
    return layoutArea(cell.x, cell.y, cell.width, cell.height);
}

// ---- painting

void TDrawGrid::markAll()
{
    marks_.assign(1, clientArea());
}

void TDrawGrid::markCells(const std::vector<game::Cell>& cells)
{
    for (const game::Cell& cell : cells)
        marks_.push_back(cellArea(cell.col, cell.row));
}

void TDrawGrid::Repaint()
{
    takeScale();
    marks_.clear();
    paint(clientArea());
}

void TDrawGrid::paintMarked()
{
    takeScale();
    // Several cells marked by one move are painted one by one, so that a cell that
    // lies between them keeps what it shows.
    std::vector<Area> marks;
    marks.swap(marks_);
    for (const Area& area : marks)
        paint(area);
    if (resized_)
        show({});
}

void TDrawGrid::paint(const Area& area)
{
    const Area client = clientArea();
    clip_ = area & client;
    if (clip_.empty())
        return;
    const Area grid = client & layoutArea(0, 0, geometry_.clientWidth(), geometry_.clientHeight());

    // What lies beyond the last column or row has the window colour.
    fill(clip_ & Area{grid.x1, client.y0, client.x1, client.y1}, WindowColour);
    fill(clip_ & Area{client.x0, grid.y1, client.x1, client.y1}, WindowColour);

    // The lines fill what lies between the cells, after each column and each row.
    const int frame = device_.at(FrameWidth);
    for (const Rect& line : pictures::LineRects(geometry_, device_))
        fill(clip_ & Area{frame + line.x, frame + line.y, frame + line.x + line.width, frame + line.y + line.height},
             LineColour);

    for (int row = 0; row < RowCount(); ++row) {
        for (int col = 0; col < ColCount(); ++col) {
            const Area cell = cellArea(col, row);
            if ((cell & clip_).empty())
                continue;
            const pictures::CellMarking marking = selection_.marking(col, row, focused_);
            fill(cell & clip_, marking.highlit ? HighlightColour : WindowColour);
            if (OnDrawCell)
                OnDrawCell(col, row);
            if (marking.focusRect)
                drawFocusRect(cell);
        }
    }
    show(clip_);
}

void TDrawGrid::fill(const Area& area, std::uint32_t colour)
{
    if (area.empty())
        return;
    for (int y = area.y0; y < area.y1; ++y) {
        std::uint8_t* p = &rgba_[(static_cast<std::size_t>(y) * deviceWidth_ + area.x0) * 4];
        for (int x = area.x0; x < area.x1; ++x, p += 4)
            put(p, colour);
    }
}

void TDrawGrid::drawPicture(int x, int y, int width, int height, const PixelView& picture)
{
    if (!picture.pixels)
        return;
    const Area at = layoutArea(x, y, width, height);
    const Area area = at & clip_;
    if (area.empty())
        return;
    const int w = at.x1 - at.x0;
    const int h = at.y1 - at.y0;
    // A picture of the area's own device size is copied as it is; any other is
    // resampled, once for each of its versions and sizes.
    const std::uint32_t* pixels = picture.pixels;
    if (picture.width != w || picture.height != h)
        pixels = resampled_.get(picture, w, h).data();
    for (int row = area.y0; row < area.y1; ++row) {
        const std::uint32_t* from = pixels + static_cast<std::size_t>(row - at.y0) * w + (area.x0 - at.x0);
        std::uint8_t* p = &rgba_[(static_cast<std::size_t>(row) * deviceWidth_ + area.x0) * 4];
        // Drawn opaque: whatever the top byte holds is no transparency.
        for (int col = area.x0; col < area.x1; ++col, p += 4)
            put(p, *from++);
    }
}

// Inverts every second dot along the edges of the cell, from its top-left corner; a
// dot is a square of whole device pixels, one layout pixel wide as near as they come.
void TDrawGrid::drawFocusRect(const Area& cell)
{
    const int t = std::max(1, device_.at(1));
    const int w = cell.x1 - cell.x0;
    const int h = cell.y1 - cell.y0;
    const auto dot = [&](int x, int y, int across, int down) {
        if ((across + down) % 2 != 0 || x < clip_.x0 || y < clip_.y0 || x >= clip_.x1 || y >= clip_.y1)
            return;
        std::uint8_t* p = &rgba_[(static_cast<std::size_t>(y) * deviceWidth_ + x) * 4];
        p[0] = 0xFF - p[0];
        p[1] = 0xFF - p[1];
        p[2] = 0xFF - p[2];
    };
    for (int y = cell.y0; y < std::min(cell.y0 + t, cell.y1); ++y)
        for (int x = cell.x0; x < cell.x1; ++x)
            dot(x, y, (x - cell.x0) / t, 0);
    for (int y = std::max(cell.y1 - t, cell.y0 + t); y < cell.y1; ++y)
        for (int x = cell.x0; x < cell.x1; ++x)
            dot(x, y, (x - cell.x0) / t, (h - 1) / t);
    for (int y = cell.y0 + t; y < cell.y1 - t; ++y) {
        for (int x = cell.x0; x < std::min(cell.x0 + t, cell.x1); ++x)
            dot(x, y, 0, (y - cell.y0) / t);
        for (int x = std::max(cell.x1 - t, cell.x0 + t); x < cell.x1; ++x)
            dot(x, y, (w - 1) / t, (y - cell.y0) / t);
    }
}

// Two rings, each as near one layout pixel as whole device pixels come: the outer one
// shadow above and left, highlight below and right; the inner one darker and lighter.
void TDrawGrid::drawFrame()
{
    const auto rect = [&](int x, int y, int w, int h, std::uint32_t colour) { fill({x, y, x + w, y + h}, colour); };
    const int frame = device_.at(FrameWidth);
    const int o = std::clamp(device_.at(1), 1, frame);
    const int i = frame - o;
    const int w = deviceWidth_;
    const int h = deviceHeight_;
    rect(0, 0, o, h - o, EdgeShadow);
    rect(0, 0, w - o, o, EdgeShadow);
    rect(0, h - o, w, o, EdgeHighlight);
    rect(w - o, 0, o, h, EdgeHighlight);
    rect(o, o, i, h - 2 * o - i, EdgeDarkShadow);
    rect(o, o, w - 2 * o - i, i, EdgeDarkShadow);
    rect(o, h - o - i, w - 2 * o, i, EdgeLight);
    rect(w - o - i, o, i, h - 2 * o, EdgeLight);
}

void TDrawGrid::show(const Area& area)
{
    if (!OnShow)
        return;
    // After a resize the page gets the whole buffer once, frame and all.
    const Area changed = resized_ ? Area{0, 0, deviceWidth_, deviceHeight_} : area;
    resized_ = false;
    if (!changed.empty())
        OnShow(rgba_, deviceWidth_, deviceHeight_,
               {changed.x0, changed.y0, changed.x1 - changed.x0, changed.y1 - changed.y0}, device_.scale);
}

// ---- current cell and selection

void TDrawGrid::moved(const pictures::GridSelection& before)
{
    markCells(pictures::changedMarking(before, focused_, selection_, focused_));
}

void TDrawGrid::focusChanged(bool focused)
{
    if (focused == focused_)
        return;
    const bool was = focused_;
    focused_ = focused;
    markCells(pictures::changedMarking(selection_, was, selection_, focused_));
}

// ---- mouse and keyboard

void TDrawGrid::mouseDown(int x, int y, int button, bool isDouble, bool shift)
{
    if (!enabled_)
        return;
    const int cx = x - FrameWidth;
    const int cy = y - FrameWidth;
    if (cx < 0 || cy < 0 || cx >= width_ - 2 * FrameWidth || cy >= height_ - 2 * FrameWidth)
        return;
    const pictures::GridSelection before = selection_;
    selection_.press(MouseToCell(cx, cy), buttonOf(button), isDouble, shift);
    moved(before);
    if (OnMouseDown)
        OnMouseDown(button, isDouble, cx, cy);
}

void TDrawGrid::mouseMove(int x, int y, bool leftHeld)
{
    if (!enabled_)
        return;
    const pictures::GridSelection before = selection_;
    selection_.drag(MouseToCell(x - FrameWidth, y - FrameWidth), leftHeld);
    moved(before);
}

void TDrawGrid::mouseUp(int button)
{
    selection_.release(buttonOf(button));
}

void TDrawGrid::key(pictures::GridKey key, bool shift, bool ctrl)
{
    if (!enabled_ || !focused_)
        return;
    const pictures::GridSelection before = selection_;
    selection_.key(key, shift, ctrl);
    moved(before);
}

} // namespace web
