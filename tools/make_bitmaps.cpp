// Writes the placeholder artwork: one small 8-bit palettised BMP per bitmap
// number that the module's elements draw, in a colour of its own, and
// removes the files no element draws any more.
//
//   make_bitmaps MODULE DIRECTORY
//
// Run it after adding or removing elements (cmake --build --preset linux
// --target bitmaps); the Windows build carries every file of the directory.
#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tools/element_bitmaps.h"

namespace {

constexpr uint32_t side = 8;   // pixels; rows of 8 bytes need no padding

void put16(std::vector<uint8_t>& out, uint32_t value) {
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

void put32(std::vector<uint8_t>& out, uint32_t value) {
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

// Spreads neighbouring numbers far apart; never pure black, which the host
// may draw as transparent.
uint32_t colour_of(int32_t bitmap) {
    uint32_t x = static_cast<uint32_t>(bitmap) * 0x9E3779B1u;
    x ^= x >> 15;
    x *= 0x85EBCA77u;
    x ^= x >> 13;
    return (x & 0xFFFFFF) | 0x404040;
}

// File header, info header, a one-colour palette, then every pixel on colour 0.
std::vector<uint8_t> placeholder_bmp(int32_t bitmap) {
    constexpr uint32_t palette_bytes = 4;
    constexpr uint32_t pixel_bytes = side * side;
    constexpr uint32_t pixels_at = 14 + 40 + palette_bytes;
    std::vector<uint8_t> out;
    out.push_back('B');
    out.push_back('M');
    put32(out, pixels_at + pixel_bytes);
    put32(out, 0);
    put32(out, pixels_at);
    put32(out, 40);
    put32(out, side);
    put32(out, side);
    put16(out, 1);       // planes
    put16(out, 8);       // bits per pixel
    put32(out, 0);       // uncompressed
    put32(out, pixel_bytes);
    put32(out, 2835);    // 72 dots per inch
    put32(out, 2835);
    put32(out, 1);       // colours used
    put32(out, 1);       // colours important
    const uint32_t rgb = colour_of(bitmap);
    out.push_back(static_cast<uint8_t>(rgb));         // blue
    out.push_back(static_cast<uint8_t>(rgb >> 8));    // green
    out.push_back(static_cast<uint8_t>(rgb >> 16));   // red
    out.push_back(0);
    out.resize(out.size() + pixel_bytes, 0);
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_bitmaps MODULE DIRECTORY\n");
        return 2;
    }
    void* module = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        std::fprintf(stderr, "make_bitmaps: %s\n", dlerror());
        return 1;
    }
    const auto* linkage = static_cast<const qerolint::Linkage*>(dlsym(module, "Linkage"));
    if (linkage == nullptr) {
        std::fprintf(stderr, "make_bitmaps: %s exports no Linkage\n", argv[1]);
        return 1;
    }
    const std::set<int32_t> bitmaps = qerolint::element_bitmaps(*linkage);

    const std::filesystem::path directory = argv[2];
    std::filesystem::create_directories(directory);
    std::vector<std::filesystem::path> stale;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        const std::filesystem::path& path = entry.path();
        if (path.extension() != ".bmp") continue;
        const std::string stem = path.stem().string();
        const bool drawn = !stem.empty() && stem.size() < 10 &&
                           stem.find_first_not_of("0123456789") == std::string::npos &&
                           bitmaps.count(std::stoi(stem)) != 0;
        if (!drawn) stale.push_back(path);
    }
    for (const std::filesystem::path& path : stale) std::filesystem::remove(path);

    int written = 0;
    for (const int32_t bitmap : bitmaps) {
        const std::filesystem::path path = directory / (std::to_string(bitmap) + ".bmp");
        const std::vector<uint8_t> bytes = placeholder_bmp(bitmap);
        // Unchanged files keep their time stamps, so the resources are not rebuilt.
        std::ifstream existing(path, std::ios::binary);
        if (existing && std::vector<uint8_t>(std::istreambuf_iterator<char>(existing), {}) == bytes) continue;
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            std::fprintf(stderr, "make_bitmaps: cannot write %s\n", path.c_str());
            return 1;
        }
        ++written;
    }
    std::printf("make_bitmaps: %zu bitmaps in %s: %d written, %zu removed\n", bitmaps.size(), argv[2], written,
                stale.size());
    return 0;
}
