// Run-length decoding. Runs, deltas and cut-off data follow fixed rules, so that a
// damaged file gives the same pixels on every load and on every front-end:
// - every pixel starts as palette index 0: pixels that deltas, early end-of-line codes
//   or an early end skip keep palette entry 0's colour;
// - a delta that leaves the picture stops at its last column or its last row;
// - no run goes past the end of the first stored row's pixels. In the first stored row
//   a run is cut at the row's end; in a later row it goes on through the line's padding
//   into the next line (see IndexLines), that is into the rows stored before it;
// - an absolute run that is cut leaves its remaining bytes to be read as codes;
// - past the end of the data the codes read as 2 × rows + 8 zero bytes (end-of-line
//   codes and runs of index 0); after those, reading stops and so does the picture.
#include "bmprle.h"

#include <algorithm>

#include "rtl/errors.h"

namespace bitmap {

namespace {

// The codes from the pixel start on, followed by the zero bytes.
class Codes {
public:
    Codes(std::span<const std::uint8_t> data, std::size_t start, std::size_t zeros)
        : data_(data), at_(std::min(start, data.size())), end_(data.size() + zeros)
    {
    }

    // Reads the next byte into b; at the end returns false and leaves b as it was.
    bool next(std::uint8_t& b)
    {
        if (at_ >= end_)
            return false;
        b = at_ < data_.size() ? data_[at_] : 0;
        ++at_;
        return true;
    }

    void skip()
    {
        std::uint8_t ignored = 0;
        next(ignored);
    }

    std::size_t left() const { return end_ - at_; }

private:
    std::span<const std::uint8_t> data_;
    std::size_t at_;
    std::size_t end_;
};

// Where the codes draw: p is the index of the next pixel in IndexLines::indices.
struct Pen {
    std::size_t stride;
    std::int64_t width;
    std::int64_t rows;
    std::size_t end; // one past the first stored row's last pixel
    std::int64_t x = 0;
    std::int64_t y = 0; // rows since the first stored one
    std::size_t p = 0;

    std::size_t lineStart() const { return std::size_t(rows - y - 1) * stride; }

    // The length of a run of count pixels that may be drawn from p.
    std::size_t cut(std::size_t count) const { return std::min(count, end - p); }

    void endOfLine()
    {
        x = 0;
        ++y;
        if (y < rows)
            p = lineStart();
    }

    void delta(std::uint8_t dx, std::uint8_t dy)
    {
        x = std::min(x + dx, width - 1);
        y = std::min(y + dy, rows - 1);
        p = lineStart() + std::size_t(x);
    }
};

// An escape code's delta: the second offset byte falls back to the first when the codes
// end between them.
void readDelta(Codes& codes, Pen& pen)
{
    std::uint8_t offset = 0;
    codes.next(offset);
    const std::uint8_t dx = offset;
    codes.next(offset);
    pen.delta(dx, offset);
}

void absolute8(Codes& codes, Pen& pen, std::uint8_t* indices, std::size_t count)
{
    const std::size_t n = pen.cut(count);
    if (codes.left() < n)
        throw rtl::EInvalidGraphic();
    for (std::size_t i = 0; i < n; ++i)
        codes.next(indices[pen.p + i]);
    if (n & 1)
        codes.skip(); // absolute runs are padded to 16 bits
    pen.x += std::int64_t(n);
    pen.p += n;
}

// Two indices a byte, high nibble first. A byte missing at the end of the codes repeats
// the one before it (the count itself when there was none).
void absolute4(Codes& codes, Pen& pen, std::uint8_t* indices, std::uint8_t count)
{
    const std::size_t n = pen.cut(count);
    std::uint8_t b = std::uint8_t(n);
    for (std::size_t i = 0; i < n / 2; ++i) {
        codes.next(b);
        indices[pen.p++] = b >> 4;
        indices[pen.p++] = b & 0x0F;
    }
    if (n & 1) {
        std::uint8_t last = 0;
        codes.next(last);
        indices[pen.p++] = last >> 4;
    }
    if (((n & 3) + 1) & 2)
        codes.skip(); // the bytes read are padded to 16 bits
    pen.x += std::int64_t(n);
}

void run8(Codes& codes, Pen& pen, std::uint8_t* indices, std::uint8_t count)
{
    const std::size_t n = pen.cut(count);
    std::uint8_t value = 0;
    codes.next(value);
    std::fill_n(indices + pen.p, n, value);
    pen.x += std::int64_t(n);
    pen.p += n;
}

// The two indices of the value byte in turn. A value byte missing at the end of the
// codes is taken to be the run's cut length.
void run4(Codes& codes, Pen& pen, std::uint8_t* indices, std::uint8_t count)
{
    const std::size_t n = pen.cut(count);
    std::uint8_t value = std::uint8_t(n);
    codes.next(value);
    for (std::size_t i = 0; i < n; ++i)
        indices[pen.p++] = i & 1 ? value & 0x0F : value >> 4;
    pen.x += std::int64_t(n);
}

} // namespace

void checkRleComplete(std::span<const std::uint8_t> data, const Layout& l)
{
    const std::size_t end = data.size();
    std::size_t at = l.pixelStart;
    const auto has = [&](std::size_t bytes) { return at <= end && end - at >= bytes; };
    std::int64_t row = 0;
    while (row < l.rows) {
        if (!has(2))
            throw rtl::EReadError();
        const std::uint8_t count = data[at];
        const std::uint8_t code = data[at + 1];
        at += 2;
        if (count != 0)
            continue; // a run: one count and one pixel value
        if (code == 0) {
            ++row;
        } else if (code == 1) {
            return;
        } else if (code == 2) {
            if (!has(2))
                throw rtl::EReadError();
            row += data[at + 1];
            at += 2;
        } else {
            std::size_t bytes = l.compression == Rle8 ? code : (code + 1) / 2;
            bytes += bytes & 1; // absolute runs are padded to 16 bits
            if (!has(bytes))
                throw rtl::EReadError();
            at += bytes;
        }
    }
}

IndexLines decodeRle(std::span<const std::uint8_t> data, const Layout& l)
{
    IndexLines lines;
    lines.stride = (std::size_t(l.width) + 3) / 4 * 4;
    lines.indices.assign(lines.stride * std::size_t(l.rows), 0);
    std::uint8_t* const indices = lines.indices.data();
    Codes codes(data, l.pixelStart, 2 * std::size_t(l.rows) + 8);
    Pen pen{lines.stride, l.width, l.rows, 0};
    pen.p = pen.lineStart();
    pen.end = pen.p + std::size_t(l.width);
    const bool four = l.compression == Rle4;
    while (pen.y < pen.rows) {
        std::uint8_t count = 0;
        if (!codes.next(count))
            break;
        if (count != 0) {
            four ? run4(codes, pen, indices, count) : run8(codes, pen, indices, count);
            continue;
        }
        std::uint8_t code = 0;
        if (!codes.next(code) || code == 1)
            break; // end of bitmap
        if (code == 0)
            pen.endOfLine();
        else if (code == 2)
            readDelta(codes, pen);
        else
            four ? absolute4(codes, pen, indices, code) : absolute8(codes, pen, indices, code);
    }
    return lines;
}

} // namespace bitmap
