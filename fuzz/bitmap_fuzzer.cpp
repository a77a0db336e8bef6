// libFuzzer target: the bitmap decoder on arbitrary bytes. An input must give a picture
// within the cap or one of the decoder's own errors; anything else is a finding.
#include <cstddef>
#include <cstdint>

#include "bmpdecode.h"
#include "rtl/errors.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        const bitmap::Image image = bitmap::decode({data, size});
        if (image.empty() != (size == 0))
            __builtin_trap();
        if (image.pixels.size() != std::size_t(image.width) * std::size_t(image.height)
            || image.pixels.size() * 4 > bitmap::MaxImageBytes)
            __builtin_trap();
        for (std::uint32_t pixel : image.pixels)
            if (pixel >> 24 != 0xFF)
                __builtin_trap();
    } catch (const rtl::EReadError&) {
    } catch (const rtl::EInvalidGraphic&) {
    }
    return 0;
}
