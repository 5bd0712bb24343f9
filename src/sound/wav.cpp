#include "sound/wav.h"

#include <cstring>

namespace qerolint {
namespace {

constexpr size_t chunk_header_bytes = 8;
constexpr size_t riff_header_bytes = 12;

uint16_t le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

uint32_t le32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

bool is_tag(const uint8_t* p, const char (&tag)[5]) { return std::memcmp(p, tag, 4) == 0; }

// As if the chunk's bytes were copied over a zeroed record: a 14-byte chunk
// has no bits per sample.
WaveFormat read_format(const uint8_t* body, uint32_t length) {
    uint8_t record[wave_format_bytes] = {};
    std::memcpy(record, body, length < wave_format_bytes ? length : wave_format_bytes);
    return {le16(record), le16(record + 2), le32(record + 4), le32(record + 8), le16(record + 12),
            le16(record + 14)};
}

}  // namespace

bool parse_wav(const uint8_t* image, size_t size, WavImage& out) {
    out = {};
    if (image == nullptr || size < riff_header_bytes) return false;
    if (!is_tag(image, "RIFF") || !is_tag(image + 8, "WAVE")) return false;

    // Chunks must lie inside both the real image and the RIFF chunk.
    const uint32_t riff_length = le32(image + 4);
    const size_t limit = riff_length <= size - 8 ? 8 + static_cast<size_t>(riff_length) : size;

    WavImage found{};
    bool have_format = false;
    bool have_data = false;
    size_t pos = riff_header_bytes;
    // A walk that reaches the limit has either ended or would read past the
    // image; both fail, since success returns as soon as both chunks are seen.
    while (pos < limit && limit - pos >= chunk_header_bytes) {
        const uint8_t* header = image + pos;
        const uint32_t length = le32(header + 4);
        const size_t body = pos + chunk_header_bytes;
        if (length > limit - body) return false;

        if (!have_format && is_tag(header, "fmt ")) {
            if (length < wave_format_min_bytes) return false;
            found.format = read_format(image + body, length);
            have_format = true;
        } else if (!have_data && is_tag(header, "data")) {
            found.data = image + body;
            found.data_bytes = length;
            have_data = true;
        }
        if (have_format && have_data) {
            out = found;
            return true;
        }

        pos = body + length;
        if (length % 2 != 0) {
            if (pos == limit) return false;   // the pad byte is missing
            ++pos;
        }
    }
    return false;
}

}  // namespace qerolint
