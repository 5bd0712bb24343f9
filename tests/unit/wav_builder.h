// Small RIFF/WAVE images for the tests, built chunk by chunk.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace qerolint::test {

using Bytes = std::vector<uint8_t>;

inline void put16(Bytes& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

inline void put32(Bytes& out, uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

struct Chunk {
    std::string tag;
    Bytes body;
    std::optional<uint32_t> length = std::nullopt;   // the length field, when it lies
    bool pad = true;                                  // the pad byte after an odd body
};

// RIFF header (length counted unless given), "WAVE", then the chunks.
inline Bytes riff(const std::vector<Chunk>& chunks, std::optional<uint32_t> riff_length = std::nullopt) {
    Bytes body{'W', 'A', 'V', 'E'};
    for (const Chunk& c : chunks) {
        body.insert(body.end(), c.tag.begin(), c.tag.end());
        put32(body, c.length.value_or(static_cast<uint32_t>(c.body.size())));
        body.insert(body.end(), c.body.begin(), c.body.end());
        if (c.pad && c.body.size() % 2 != 0) body.push_back(0);
    }
    Bytes image{'R', 'I', 'F', 'F'};
    put32(image, riff_length.value_or(static_cast<uint32_t>(body.size())));
    image.insert(image.end(), body.begin(), body.end());
    return image;
}

// A "fmt " body of `bytes` bytes (16 is the usual record, 18 adds an empty
// extension size).
inline Bytes format_body(uint16_t channels, uint32_t rate, uint16_t bits, uint16_t tag = 1, size_t bytes = 16) {
    const uint16_t align = static_cast<uint16_t>(channels * bits / 8);
    Bytes out;
    put16(out, tag);
    put16(out, channels);
    put32(out, rate);
    put32(out, rate * align);
    put16(out, align);
    put16(out, bits);
    put16(out, 0);
    out.resize(bytes, 0);
    return out;
}

inline Bytes samples16(std::initializer_list<int16_t> samples) {
    Bytes out;
    for (int16_t s : samples) put16(out, static_cast<uint16_t>(s));
    return out;
}

inline Bytes repeated16(int16_t sample, size_t count) {
    Bytes out;
    for (size_t i = 0; i < count; ++i) put16(out, static_cast<uint16_t>(sample));
    return out;
}

// A well-formed PCM sound: "fmt " then "data".
inline Bytes pcm_wav(uint16_t channels, uint32_t rate, uint16_t bits, const Bytes& data) {
    return riff({{"fmt ", format_body(channels, rate, bits)}, {"data", data}});
}

}  // namespace qerolint::test
