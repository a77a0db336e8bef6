// The draw grid's frame, its painting through the core's board painter, and its
// presses and keys.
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
// selected cell, the lines, and the sunken edge's four shades, outer and inner.
constexpr pictures::BoardRaster::Colours BoardColours{0xFFFFFFFF, 0xFF0A246A, rgb(program::clSilver)};
constexpr std::uint32_t EdgeShadow = 0xFF808080;
constexpr std::uint32_t EdgeDarkShadow = 0xFF404040;
constexpr std::uint32_t EdgeLight = 0xFFD4D0C8;
constexpr std::uint32_t EdgeHighlight = 0xFFFFFFFF;

pictures::GridButton buttonOf(int button)
{
    return button == 0 ? pictures::GridButton::Left
                       : button == 1 ? pictures::GridButton::Middle : pictures::GridButton::Right;
}

Rect intersection(const Rect& a, const Rect& b)
{
    const int x0 = std::max(a.x, b.x);
    const int y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.width, b.x + b.width);
    const int y1 = std::min(a.y + a.height, b.y + b.height);
    return x1 > x0 && y1 > y0 ? Rect{x0, y0, x1 - x0, y1 - y0} : Rect{};
}

} // namespace

TDrawGrid::TDrawGrid(int width, int height, int colWidth, int rowHeight) : raster_(BoardColours)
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
    frame_ = device_.at(FrameWidth);
    clientWidth_ = device_.at(width_ - 2 * FrameWidth);
    clientHeight_ = device_.at(height_ - 2 * FrameWidth);
    raster_.reset(2 * frame_ + clientWidth_, 2 * frame_ + clientHeight_, frame_, frame_, device_.at(1));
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
    raster_.forgetPictures();
    resize(width_, height_);
}

pictures::BoardScene TDrawGrid::scene() const
{
    return {geometry_, device_, clientWidth_, clientHeight_, &selection_, focused_, pictures_, shown_};
}

// ---- painting

void TDrawGrid::markAll()
{
    marks_.assign(1, {0, 0, clientWidth_, clientHeight_});
}

void TDrawGrid::markCells(const std::vector<game::Cell>& cells)
{
    for (const game::Cell& cell : cells)
        marks_.push_back(device_.rect(geometry_.cellRect(cell.col, cell.row)));
}

void TDrawGrid::Repaint()
{
    takeScale();
    marks_.clear();
    paint({0, 0, clientWidth_, clientHeight_});
}

void TDrawGrid::paintMarked()
{
    takeScale();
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
    const Rect clip = intersection(area, {0, 0, clientWidth_, clientHeight_});
    if (clip.width <= 0)
        return;
    raster_.setClip(clip);
    pictures::PaintBoard(scene(), raster_, clip);
    show({frame_ + clip.x, frame_ + clip.y, clip.width, clip.height});
}

// Two rings, each as near one layout pixel as whole device pixels come: the outer one
// shadow above and left, highlight below and right; the inner one darker and lighter.
void TDrawGrid::drawFrame()
{
    const auto rect = [&](int x, int y, int w, int h, std::uint32_t colour) { raster_.fillBuffer({x, y, w, h}, colour); };
    const int o = std::clamp(device_.at(1), 1, frame_);
    const int i = frame_ - o;
    const int w = raster_.width();
    const int h = raster_.height();
    rect(0, 0, o, h - o, EdgeShadow);
    rect(0, 0, w - o, o, EdgeShadow);
    rect(0, h - o, w, o, EdgeHighlight);
    rect(w - o, 0, o, h, EdgeHighlight);
    rect(o, o, i, h - 2 * o - i, EdgeDarkShadow);
    rect(o, o, w - 2 * o - i, i, EdgeDarkShadow);
    rect(o, h - o - i, w - 2 * o, i, EdgeLight);
    rect(w - o - i, o, i, h - 2 * o, EdgeLight);
}

void TDrawGrid::show(const Rect& buffer)
{
    if (!OnShow)
        return;
    // After a resize the page gets the whole buffer once, frame and all.
    const Rect changed = resized_ ? Rect{0, 0, raster_.width(), raster_.height()} : buffer;
    resized_ = false;
    if (changed.width > 0 && changed.height > 0)
        OnShow(raster_.rgba(), raster_.width(), raster_.height(), changed, device_.scale);
}

// ---- current cell and selection

void TDrawGrid::moved(const pictures::GridSelection& before)
{
    markCells(pictures::changedMarking(before, focused_, selection_, focused_));
    const game::Cell now = selection_.current();
    if (OnCurrentChanged && now != before.current())
        OnCurrentChanged(now);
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

void TDrawGrid::activate(int col, int row)
{
    if (col < 0 || row < 0 || col >= geometry_.colCount || row >= geometry_.rowCount)
        return;
    const Rect cell = geometry_.cellRect(col, row);
    mouseDown(FrameWidth + cell.x + cell.width / 2, FrameWidth + cell.y + cell.height / 2, 0, false, false);
    mouseUp(0);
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
