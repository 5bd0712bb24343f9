// Reading a RIFF/WAVE image in place: its wave format and where its samples are.
#pragma once

#include <cstddef>
#include <cstdint>

namespace qerolint {

inline constexpr uint16_t wave_format_pcm = 1;

// The "fmt " chunk's leading fields, in file order. A shorter chunk leaves the
// fields it does not hold at zero.
struct WaveFormat {
    uint16_t format_tag;
    uint16_t channels;
    uint32_t sample_rate;
    uint32_t avg_bytes_per_second;
    uint16_t block_align;
    uint16_t bits_per_sample;
};

inline constexpr uint32_t wave_format_bytes = 16;
inline constexpr uint32_t wave_format_min_bytes = 14;   // without bits per sample

struct WavImage {
    WaveFormat format;
    const uint8_t* data;   // inside the image given to parse_wav
    uint32_t data_bytes;
};

// Finds the first "fmt " and "data" chunks of the `size` bytes at `image`.
// Reads nothing outside those bytes, and nothing past the RIFF chunk's own
// length. On failure `out` is all zero.
bool parse_wav(const uint8_t* image, size_t size, WavImage& out);

}  // namespace qerolint
