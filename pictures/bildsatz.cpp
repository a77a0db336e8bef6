// The paths of a picture set's slots.
#include "pictures/bildsatz.h"

#include <cstddef>

#include "rtl/checked.h"

namespace pictures {

namespace {

// Joins a set's folder, slot name and file ending into a path; slotName checks the slot first, so
// slot 13 raises ERangeError instead of reading past the names.
const char* slotName(const TBildSatz& satz, int n)
{
    return satz.names[static_cast<std::size_t>(rtl::checkedIndex(n, 0, Bildzahl - 1))];
}

} // namespace

std::string Pfad(const TBildSatz& satz, int n)
{
    return std::string(satz.folder) + slotName(satz, n) + ".bmp";
}

std::string Pfad2x(const TBildSatz& satz, int n)
{
    return std::string(satz.folder) + slotName(satz, n) + "@2x.bmp";
}

} // namespace pictures
