// Decoding a checked bitmap file's pixels: palette pictures, run-length pictures and
// direct colour with or without bit fields, all to 0xFFRRGGBB.
#include "bmpdecode.h"

#include <array>
#include <bit>

#include "bmpformat.h"
#include "bmprle.h"
#include "rtl/errors.h"

namespace bitmap {

namespace {

constexpr std::uint32_t Opaque = 0xFF000000;

using Palette = std::array<std::uint32_t, 256>;

// The file's palette entries (blue, green, red, and a fourth byte outside OS/2 1.x files).
// Indices past them are black; a 1-bit picture with a single entry shows index 1 white.
Palette readPalette(std::span<const std::uint8_t> data, const Layout& l)
{
    Palette colours;
    colours.fill(Opaque);
    if (l.bitCount == 1)
        colours[1] = 0xFFFFFFFF;
    for (std::size_t i = 0; i < l.paletteEntries; ++i) {
        const std::uint8_t* entry = data.data() + l.paletteStart + i * l.entryBytes;
        colours[i] = Opaque | std::uint32_t(entry[2]) << 16 | std::uint32_t(entry[1]) << 8 | entry[0];
    }
    return colours;
}

// Pixel data shorter than the header promises is a short file, not a half-drawn picture.
void checkComplete(std::span<const std::uint8_t> data, const Layout& l)
{
    if (l.rle()) {
        checkRleComplete(data, l);
        return;
    }
    const std::size_t bytes = l.stride() * std::size_t(l.rows);
    if (l.pixelStart > data.size() || data.size() - l.pixelStart < bytes)
        throw rtl::EReadError();
}

// One colour channel of direct-colour pixels, given by its bit mask. A field of n < 8
// contiguous bits is widened to 8 by repeating its bits (31 of 5 bits gives 255); a field
// of 8 bits is taken as it is. Wider fields and fields with gaps are scaled as this
// program has always shown them: the field's value times 256 / (its largest value + 1),
// cut to 8 bits, so that a field wider than 8 bits gives 0.
class Channel {
public:
    explicit Channel(std::uint32_t mask) : mask_(mask), shift_(shift(mask))
    {
        const std::uint32_t low = field(mask);
        scale_ = 256 / (low + 1);
        if (low != 0 && std::has_single_bit(low + 1))
            bits_ = std::bit_width(low);
    }

    static int shift(std::uint32_t mask) { return mask == 0 ? 0 : std::countr_zero(mask); }

    // The mask moved down to bit 0. A mask of all 32 bits is refused: it leaves no bits
    // for the other channels.
    static std::uint32_t field(std::uint32_t mask)
    {
        const std::uint32_t low = mask >> shift(mask);
        if (low == 0xFFFFFFFF)
            throw rtl::EInvalidGraphic();
        return low;
    }

    std::uint32_t operator()(std::uint32_t pixel) const
    {
        const std::uint32_t value = (pixel & mask_) >> shift_;
        if (bits_ == 0 || bits_ >= 8)
            return value * scale_ & 0xFF;
        std::uint32_t wide = 0;
        for (int at = 8 - bits_; at > -bits_; at -= bits_)
            wide |= at >= 0 ? value << at : value >> -at;
        return wide;
    }

private:
    std::uint32_t mask_;
    int shift_;
    std::uint32_t scale_ = 0;
    int bits_ = 0; // of a contiguous field, else 0
};

struct Channels {
    Channel red;
    Channel green;
    Channel blue;
};

// The channels of a 16- or 32-bit picture: its bit masks, or the 5-5-5 default of 16 bits.
// The alpha mask of the larger headers is checked like the others but not used.
Channels channels(std::span<const std::uint8_t> data, const Layout& l)
{
    if (l.compression != BitFields)
        return {Channel(0x7C00), Channel(0x03E0), Channel(0x001F)};
    if (l.headerSize >= V4HeaderBytes)
        Channel::field(u32(data, MaskStart + 12));
    return {Channel(u32(data, MaskStart)), Channel(u32(data, MaskStart + 4)), Channel(u32(data, MaskStart + 8))};
}

// Where stored row k goes in the picture, whose rows run from top to bottom.
std::uint32_t* outputRow(Image& image, const Layout& l, int k)
{
    const int row = l.topDown ? k : l.rows - 1 - k;
    return image.pixels.data() + std::size_t(row) * std::size_t(l.width);
}

void decodeIndexed(std::span<const std::uint8_t> data, const Layout& l, const Palette& colours, Image& image)
{
    const int bits = l.bitCount;
    const unsigned mask = (1u << bits) - 1;
    for (int k = 0; k < l.rows; ++k) {
        const std::uint8_t* in = data.data() + l.pixelStart + std::size_t(k) * l.stride();
        std::uint32_t* out = outputRow(image, l, k);
        for (int x = 0; x < l.width; ++x) {
            const std::size_t bit = std::size_t(x) * std::size_t(bits);
            const unsigned index = in[bit / 8] >> (8 - bits - int(bit % 8)) & mask;
            out[x] = colours[index];
        }
    }
}

void decodeRunLength(std::span<const std::uint8_t> data, const Layout& l, const Palette& colours, Image& image)
{
    const IndexLines lines = decodeRle(data, l);
    for (int k = 0; k < l.rows; ++k) {
        // Line 0 holds the last stored row.
        const std::uint8_t* in = lines.indices.data() + std::size_t(l.rows - 1 - k) * lines.stride;
        std::uint32_t* out = outputRow(image, l, k);
        for (int x = 0; x < l.width; ++x)
            out[x] = colours[in[x]];
    }
}

void decodeDirect(std::span<const std::uint8_t> data, const Layout& l, const Channels& c, Image& image)
{
    const std::size_t bytes = std::size_t(l.bitCount) / 8;
    const bool plain = l.compression == Rgb && bytes >= 3; // blue, green, red as they are
    for (int k = 0; k < l.rows; ++k) {
        const std::uint8_t* in = data.data() + l.pixelStart + std::size_t(k) * l.stride();
        std::uint32_t* out = outputRow(image, l, k);
        if (plain) {
            for (int x = 0; x < l.width; ++x, in += bytes)
                out[x] = Opaque | std::uint32_t(in[2]) << 16 | std::uint32_t(in[1]) << 8 | in[0];
            continue;
        }
        for (int x = 0; x < l.width; ++x, in += bytes) {
            std::uint32_t pixel = std::uint32_t(in[0]) | std::uint32_t(in[1]) << 8;
            if (bytes == 4)
                pixel |= std::uint32_t(in[2]) << 16 | std::uint32_t(in[3]) << 24;
            out[x] = Opaque | c.red(pixel) << 16 | c.green(pixel) << 8 | c.blue(pixel);
        }
    }
}

} // namespace

Image decode(std::span<const std::uint8_t> data)
{
    if (data.empty())
        return {};
    const Layout l = readLayout(data);
    checkComplete(data, l);
    const auto blank = [&l] {
        Image image;
        image.width = l.width;
        image.height = l.rows;
        image.pixels.resize(std::size_t(l.width) * std::size_t(l.rows)); // at most MaxImageBytes
        return image;
    };
    if (l.bitCount <= 8) {
        const Palette colours = readPalette(data, l);
        Image image = blank();
        if (l.rle())
            decodeRunLength(data, l, colours, image);
        else
            decodeIndexed(data, l, colours, image);
        return image;
    }
    const Channels c = channels(data, l);
    Image image = blank();
    decodeDirect(data, l, c, image);
    return image;
}

} // namespace bitmap
