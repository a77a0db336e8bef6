// Rounding to device pixels and resampling pictures by area.
#include "pictures/device_pixels.h"

#include <algorithm>
#include <cmath>

namespace pictures {

namespace {

// The index i < count with start(i) <= d < start(i + 1), where start(count) is end;
// -1 for none. The starts rise with i.
template <typename Start>
int indexAt(int d, int count, int end, Start start)
{
    if (d < 0 || count <= 0 || d >= end)
        return -1;
    int i = 0;
    while (i + 1 < count && start(i + 1) <= d)
        ++i;
    return start(i) <= d ? i : -1;
}

} // namespace

game::Cell cellAtDevice(const GridGeometry& grid, const DeviceScale& scale, int x, int y)
{
    const int col = indexAt(x, grid.colCount, scale.at(grid.clientWidth()),
                            [&](int c) { return scale.at(c * grid.pitchX()); });
    const int row = indexAt(y, grid.rowCount, scale.at(grid.clientHeight()),
                            [&](int r) { return scale.at(r * grid.pitchY()); });
    if (col < 0 || row < 0)
        return {};
    return {col, row};
}

std::vector<Rect> LineRects(const GridGeometry& grid, const DeviceScale& scale)
{
    const int width = scale.at(grid.clientWidth());
    const int height = scale.at(grid.clientHeight());
    std::vector<Rect> lines;
    for (int col = 0; col < grid.colCount; ++col) {
        const Rect cell = scale.rect(grid.cellRect(col, 0));
        const int next = col + 1 < grid.colCount ? scale.rect(grid.cellRect(col + 1, 0)).x : width;
        lines.push_back({cell.x + cell.width, 0, next - cell.x - cell.width, height});
    }
    for (int row = 0; row < grid.rowCount; ++row) {
        const Rect cell = scale.rect(grid.cellRect(0, row));
        const int next = row + 1 < grid.rowCount ? scale.rect(grid.cellRect(0, row + 1)).y : height;
        lines.push_back({0, cell.y + cell.height, width, next - cell.y - cell.height});
    }
    return lines;
}

namespace {

// The pixels of a source row or column that the destination pixel d covers, with each
// one's share: the source spans [0, from), the destination [0, to), both in units of
// from × to, so that every share is a whole number and the shares add up to from.
struct Span {
    int first;
    int last;  // inclusive
    int shareOf(int i, int from, int to, int d) const
    {
        const long start = std::max<long>(long(i) * to, long(d) * from);
        const long end = std::min<long>(long(i + 1) * to, long(d + 1) * from);
        return static_cast<int>(end - start);
    }
};

Span span(int d, int from, int to)
{
    const int first = static_cast<int>(long(d) * from / to);
    const int last = static_cast<int>((long(d + 1) * from - 1) / to);
    return {first, std::min(last, from - 1)};
}

} // namespace

std::vector<std::uint32_t> Resample(const PixelView& picture, int width, int height)
{
    std::vector<std::uint32_t> out(static_cast<std::size_t>(std::max(width, 0)) * std::max(height, 0));
    if (!picture.pixels || picture.width <= 0 || picture.height <= 0 || width <= 0 || height <= 0)
        return out;
    const int fw = picture.width;
    const int fh = picture.height;
    // Sums of up to 255 × fw × fh: the largest picture the core loads keeps them in range.
    const std::uint64_t whole = std::uint64_t(fw) * std::uint64_t(fh);
    for (int y = 0; y < height; ++y) {
        const Span rows = span(y, fh, height);
        for (int x = 0; x < width; ++x) {
            const Span cols = span(x, fw, width);
            std::uint64_t r = 0;
            std::uint64_t g = 0;
            std::uint64_t b = 0;
            for (int sy = rows.first; sy <= rows.last; ++sy) {
                const std::uint64_t wy = rows.shareOf(sy, fh, height, y);
                const std::uint32_t* row = picture.pixels + std::size_t(sy) * fw;
                for (int sx = cols.first; sx <= cols.last; ++sx) {
                    const std::uint64_t w = wy * std::uint64_t(cols.shareOf(sx, fw, width, x));
                    const std::uint32_t c = row[sx];
                    r += w * (c >> 16 & 0xFF);
                    g += w * (c >> 8 & 0xFF);
                    b += w * (c & 0xFF);
                }
            }
            const auto channel = [&](std::uint64_t sum) { return std::uint32_t((sum + whole / 2) / whole); };
            out[std::size_t(y) * width + x] = 0xFF000000u | channel(r) << 16 | channel(g) << 8 | channel(b);
        }
    }
    return out;
}

const std::vector<std::uint32_t>& ResampleCache::get(const PixelView& picture, int width, int height)
{
    for (const Entry& e : entries_)
        if (e.pixels == picture.pixels && e.version == picture.version && e.fromWidth == picture.width
            && e.fromHeight == picture.height && e.width == width && e.height == height)
            return e.scaled;
    // A set holds thirteen pictures, each drawn at one size and scale at a time.
    if (entries_.size() >= 64)
        entries_.clear();
    entries_.push_back({picture.pixels, picture.version, picture.width, picture.height, width, height,
                        Resample(picture, width, height)});
    return entries_.back().scaled;
}

} // namespace pictures
