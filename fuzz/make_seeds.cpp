// Writes the fuzzer's seed corpus into the folder given: every bitmap variant the loader
// accepts and every small hostile file of the loader's tests, one file each.
#include <cctype>
#include <fstream>
#include <iostream>

#include "bmp_hostile.h"
#include "bmp_variants.h"

namespace {

constexpr std::size_t LargestSeed = 64 * 1024;

bool save(const std::string& folder, const std::string& name, const std::string& data)
{
    if (data.size() > LargestSeed)
        return true;
    std::string file;
    for (char c : name)
        file += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    std::ofstream out(folder + "/" + file + ".bmp", std::ios::binary);
    out.write(data.data(), std::streamsize(data.size()));
    return bool(out);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: bitmap_seeds FOLDER\n";
        return 2;
    }
    bool ok = true;
    for (const bmptest::Variant& v : bmptest::acceptedVariants())
        ok = save(argv[1], "variant-" + v.name, bmptest::bytes(v.file)) && ok;
    for (const bmptest::Hostile& h : bmptest::hostileFiles())
        ok = save(argv[1], "hostile-" + h.name, h.bytes) && ok;
    return ok ? 0 : 1;
}
