/*
 * Converts between cairo ARGB32 surfaces and 8-bit BMP bytes. Encoding flattens each pixel to an
 * opaque colour or the key, counts the colours, builds a palette of at most 256 entries and writes
 * headers, palette and padded rows in that order. Decoding checks the header fields and then the
 * sizes before it creates a surface, so its failures leave nothing to destroy. Both directions
 * reserve black for transparency, and the encoder keeps it at palette index 0. Loading from a path
 * reads the whole file and hands the bytes to the decoder.
 */
#include "tools/artwork/bmp.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <unordered_map>

namespace qerolint::artwork {
namespace {

constexpr uint32_t transparent_key = 0x000000;

// Low byte first, the order BMP uses for its numbers. Bits above the lower 16 are dropped.
void put16(std::vector<uint8_t>& out, uint32_t value) {
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

void put32(std::vector<uint8_t>& out, uint32_t value) {
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

uint32_t read16(const std::vector<uint8_t>& b, std::size_t at) { return b[at] | b[at + 1] << 8; }
uint32_t read32(const std::vector<uint8_t>& b, std::size_t at) {
    // The top byte is cast before its shift, since as a promoted int a value of 128 or more would
    // run into the sign bit.
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

// The opaque colour of a premultiplied pixel, or the key when it is mostly
// transparent. Opaque black becomes the darkest grey that is not the key.
uint32_t pixel_colour(uint32_t p) {
    const uint32_t a = p >> 24;
    if (a < 128) return transparent_key;
    // Undoes the premultiplication, rounding to nearest: with alpha 128 a stored 64 gives (64 *
    // 255 + 64) / 128 = 128. The cap covers channels that exceed their alpha.
    auto channel = [&](int shift) { return std::min<uint32_t>(255, (((p >> shift) & 0xFF) * 255 + a / 2) / a); };
    const uint32_t rgb = channel(16) << 16 | channel(8) << 8 | channel(0);
    return rgb == transparent_key ? 0x010101 : rgb;
}

uint32_t distance(uint32_t a, uint32_t b) {
    const int dr = static_cast<int>((a >> 16) & 0xFF) - static_cast<int>((b >> 16) & 0xFF);
    const int dg = static_cast<int>((a >> 8) & 0xFF) - static_cast<int>((b >> 8) & 0xFF);
    const int db = static_cast<int>(a & 0xFF) - static_cast<int>(b & 0xFF);
    // A weighted squared distance in which green counts most. It is only compared with others of
    // its kind, so no root is taken; the largest value, 9 * 255 * 255, fits an int.
    return static_cast<uint32_t>(3 * dr * dr + 4 * dg * dg + 2 * db * db);
}

}  // namespace

std::vector<uint8_t> encode_bmp8(cairo_surface_t* surface) {
    // Pending drawing must reach the pixel memory before it is read directly.
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);

    std::vector<uint32_t> pixels(static_cast<std::size_t>(width) * height);
    std::map<uint32_t, uint32_t> counts;
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < width; ++x) {
            const uint32_t c = pixel_colour(row[x]);
            pixels[static_cast<std::size_t>(y) * width + x] = c;
            if (c != transparent_key) ++counts[c];
        }
    }
    // Index 0 is the key; the most common colours take the rest.
    std::vector<std::pair<uint32_t, uint32_t>> by_count(counts.begin(), counts.end());
    // The map yields colours in ascending order and the sort is stable, so equally common colours
    // keep that order and the same picture gives the same palette.
    std::stable_sort(by_count.begin(), by_count.end(), [](auto& a, auto& b) { return a.second > b.second; });
    // With the key at index 0, 255 more entries fill the range of a one-byte index.
    if (by_count.size() > 255) by_count.resize(255);
    std::vector<uint32_t> palette{transparent_key};
    for (const auto& [rgb, count] : by_count) palette.push_back(rgb);
    std::sort(palette.begin() + 1, palette.end());
    std::unordered_map<uint32_t, uint8_t> index_of{{transparent_key, 0}};
    for (std::size_t i = 1; i < palette.size(); ++i) index_of[palette[i]] = static_cast<uint8_t>(i);
    // Finds the palette index of a colour. One that was cut from the palette is matched by
    // distance from index 1 on, so an opaque pixel never turns into the key, and the result is
    // stored to spare later pixels the search.
    auto index = [&](uint32_t c) -> uint8_t {
        if (const auto found = index_of.find(c); found != index_of.end()) return found->second;
        std::size_t best = 1;
        for (std::size_t i = 2; i < palette.size(); ++i)
            if (distance(palette[i], c) < distance(palette[best], c)) best = i;
        const auto chosen = static_cast<uint8_t>(palette.size() > 1 ? best : 0);
        index_of[c] = chosen;
        return chosen;
    };

    const uint32_t colours = static_cast<uint32_t>(palette.size());
    // Rows are padded to a multiple of four bytes: a width of 5 takes 8.
    const uint32_t row_bytes = (static_cast<uint32_t>(width) + 3) / 4 * 4;
    const uint32_t pixel_bytes = row_bytes * static_cast<uint32_t>(height);
    // File header, info header, then four bytes a palette entry: with 3 colours the pixels start
    // at byte 66.
    const uint32_t pixels_at = 14 + 40 + 4 * colours;
    std::vector<uint8_t> out;
    out.reserve(pixels_at + pixel_bytes);
    out.push_back('B');
    out.push_back('M');
    put32(out, pixels_at + pixel_bytes);
    put32(out, 0);
    put32(out, pixels_at);
    put32(out, 40);
    put32(out, static_cast<uint32_t>(width));
    put32(out, static_cast<uint32_t>(height));   // bottom-up rows
    put16(out, 1);
    put16(out, 8);
    put32(out, 0);
    put32(out, pixel_bytes);
    put32(out, 2835);
    put32(out, 2835);
    put32(out, colours);
    put32(out, colours);
    for (const uint32_t rgb : palette) {
        // Palette entries are stored blue, green, red and a zero byte.
        out.push_back(static_cast<uint8_t>(rgb));
        out.push_back(static_cast<uint8_t>(rgb >> 8));
        out.push_back(static_cast<uint8_t>(rgb >> 16));
        out.push_back(0);
    }
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) out.push_back(index(pixels[static_cast<std::size_t>(y) * width + x]));
        out.resize(out.size() + (row_bytes - static_cast<uint32_t>(width)), 0);
    }
    return out;
}

cairo_surface_t* decode_bmp8(const std::vector<uint8_t>& b, std::string& error) {
    // The fixed header fields read below end at byte 50, so 54 bytes cover them all.
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') {
        error = "not a BMP file";
        return nullptr;
    }
    const auto width = static_cast<int32_t>(read32(b, 18));
    const auto signed_height = static_cast<int32_t>(read32(b, 22));
    if (read32(b, 14) < 40 || read16(b, 28) != 8 || read32(b, 30) != 0) {
        error = "not an uncompressed 8-bit BMP";
        return nullptr;
    }
    // This must precede the negation below, which would overflow for the lowest 32-bit value.
    if (width <= 0 || width > 8192 || signed_height == 0 || signed_height < -8192 || signed_height > 8192) {
        error = "a BMP of no or absurd size";
        return nullptr;
    }
    const int32_t height = signed_height < 0 ? -signed_height : signed_height;
    uint32_t colours = read32(b, 46);
    // Zero in this field stands for the full 256 entries.
    if (colours == 0) colours = 256;
    const std::size_t palette_at = 14 + read32(b, 14);
    const std::size_t pixels_at = read32(b, 10);
    const std::size_t row_bytes = (static_cast<std::size_t>(width) + 3) / 4 * 4;
    // The loops below do no bounds checks of their own, so the palette and the padded rows must
    // fit here.
    if (colours > 256 || palette_at + 4 * colours > b.size() || pixels_at + row_bytes * height > b.size()) {
        error = "a truncated BMP";
        return nullptr;
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int32_t y = 0; y < height; ++y) {
        // A negative height marks a file stored top row first; otherwise the last file row is the
        // top one.
        const int32_t file_row = signed_height < 0 ? y : height - 1 - y;
        const uint8_t* source = b.data() + pixels_at + row_bytes * file_row;
        auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int32_t x = 0; x < width; ++x) {
            const uint32_t i = source[x];
            if (i >= colours) {
                row[x] = 0;
                continue;
            }
            const std::size_t at = palette_at + 4 * i;
            const uint32_t rgb = b[at + 2] << 16 | b[at + 1] << 8 | b[at];
            // At full alpha the premultiplied and plain colours are the same, so no scaling is
            // needed.
            row[x] = rgb == transparent_key ? 0 : (0xFF000000u | rgb);
        }
    }
    // Cairo has to be told that the pixels were changed behind its back.
    cairo_surface_mark_dirty(surface);
    return surface;
}

cairo_surface_t* load_bmp8(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return nullptr;
    }
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    cairo_surface_t* surface = decode_bmp8(bytes, error);
    if (surface == nullptr) error = path + ": " + error;
    return surface;
}

}  // namespace qerolint::artwork
