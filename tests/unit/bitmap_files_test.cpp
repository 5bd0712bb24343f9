// The artwork the Windows build carries: a file for every bitmap number an
// element of the built module draws, no file for any other, each an 8-bit
// palettised BMP, and every gauge's background as wide as the gauge and
// painted, not a block of one colour.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tools/element_bitmaps.h"

namespace qerolint {
namespace {

constexpr const char* regenerate = "cmake --build --preset linux --target bitmaps writes them";

uint32_t read32(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}
uint16_t read16(const std::vector<uint8_t>& b, size_t at) { return static_cast<uint16_t>(b[at] | b[at + 1] << 8); }

// The reason the file is no 8-bit palettised BMP, or empty.
std::string bmp_fault(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> b{std::istreambuf_iterator<char>(in), {}};
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return "not a BMP";
    if (read32(b, 2) != b.size()) return "its size field is wrong";
    if (read32(b, 14) != 40) return "not a Windows 3 info header";
    const auto width = static_cast<int32_t>(read32(b, 18));
    const auto height = static_cast<int32_t>(read32(b, 22));
    if (width <= 0 || height == 0) return "no pixels";
    if (read16(b, 26) != 1 || read16(b, 28) != 8) return "not 8 bits per pixel";
    if (read32(b, 30) != 0) return "compressed";
    const uint32_t colours = read32(b, 46);
    if (colours == 0 || colours > 256) return "no palette";
    const size_t row = (static_cast<size_t>(width) + 3) / 4 * 4;
    const size_t rows = static_cast<size_t>(height < 0 ? -static_cast<int64_t>(height) : height);
    if (read32(b, 10) != 54 + 4 * colours || b.size() < read32(b, 10) + row * rows) return "pixels out of place";
    return {};
}

// Width and number of palette colours of a file bmp_fault accepts.
std::pair<int32_t, uint32_t> width_and_colours(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> b{std::istreambuf_iterator<char>(in), {}};
    return {static_cast<int32_t>(read32(b, 18)), read32(b, 46)};
}

TEST(BitmapFiles, MatchTheElementsOfTheModule) {
    void* module = dlopen(QEROLINT_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << dlerror();
    const auto* linkage = static_cast<const Linkage*>(dlsym(module, "Linkage"));
    ASSERT_NE(linkage, nullptr);
    const std::set<int32_t> drawn = element_bitmaps(*linkage);
    ASSERT_GE(drawn.size(), gauge_count);

    const std::filesystem::path directory = QEROLINT_BITMAP_DIR;
    for (const int32_t bitmap : drawn) {
        const std::filesystem::path file = directory / (std::to_string(bitmap) + ".bmp");
        if (!std::filesystem::exists(file)) {
            ADD_FAILURE() << "no " << file << " for bitmap " << bitmap << ": " << regenerate;
            continue;
        }
        const std::string fault = bmp_fault(file);
        EXPECT_EQ(fault, "") << file;
    }
    for (const GaugeDescriptor* const* gauge = linkage->gauges; *gauge != nullptr; ++gauge) {
        const Element* background = (*gauge)->elements != nullptr ? (*gauge)->elements[0] : nullptr;
        if (background == nullptr || background->header.x != 0) continue;
        const std::filesystem::path file = directory / (std::to_string(background->header.bitmap) + ".bmp");
        if (!std::filesystem::exists(file) || !bmp_fault(file).empty()) continue;
        const auto [width, colours] = width_and_colours(file);
        EXPECT_EQ(width, static_cast<int32_t>((*gauge)->width_mm)) << file << " is the background of " << (*gauge)->name;
        EXPECT_GE(colours, 3u) << file << " is a block of one colour; " << regenerate;
    }
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        const std::filesystem::path& file = entry.path();
        if (file.extension() != ".bmp") continue;
        const std::string stem = file.stem().string();
        const bool numbered = !stem.empty() && stem.size() < 10 && stem.find_first_not_of("0123456789") == std::string::npos;
        EXPECT_TRUE(numbered && drawn.count(std::stoi(stem)) == 1)
            << file << " is drawn by no element; " << regenerate << " and removes the others";
    }
    dlclose(module);
}

}  // namespace
}  // namespace qerolint
