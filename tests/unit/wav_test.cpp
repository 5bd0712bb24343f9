// The WAV reader on hand-made images: each case copies its image into a
// buffer of exactly its size, so the sanitizer build catches any read past it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sound/wav.h"
#include "tests/unit/wav_builder.h"

namespace qerolint {
namespace {

using test::Bytes;
using test::Chunk;
using test::format_body;
using test::riff;

// With this 16-byte body up front the samples start at 44: 12 bytes of RIFF header, 8 + 16 of "fmt
// " and 8 of the data header.
const Bytes fmt16 = format_body(1, 22050, 16);
// Four 16-bit samples, hence the 8 data bytes expected in most cases.
const Bytes samples = test::samples16({100, -100, 200, -200});

struct Case {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    std::string name;
    Bytes image;
    bool parses;
    // Counted from the first byte of the image, not from the chunk.
    size_t data_offset = 0;   // where the samples start, when it parses
    uint32_t data_bytes = 0;
};

std::vector<Case> cases() {
    // riff() pads the 15-byte body and the pad is then cut off. The RIFF length still counts it,
    // so it points one byte past the 51 bytes that are left.
    Bytes odd_fmt_last = riff({{"data", samples}, {"fmt ", format_body(1, 8000, 8, 1, 15)}});
    odd_fmt_last.pop_back();   // no pad after the final odd chunk: nothing else is needed
    // Only the length field says 1000; the bytes are those of the well-formed image.
    Bytes riff_past_end = riff({{"fmt ", fmt16}, {"data", samples}}, 1000);
    // The samples start at 44 and claim 9 bytes, which would end at 53 in an image of 52.
    Bytes data_past_end = riff({{"fmt ", fmt16}, {"data", samples, 9}});
    // Offsets follow from the chunk order: data first starts at 12 + 8 = 20, and a three-byte LIST
    // with its pad moves the samples from 44 to 56. Without the pad the reader still skips it and
    // misses the next tag by one byte. For wrapping_odd_chunk, 0xFFFFFFFF plus the pad is 0 in 32
    // bits, which would lead straight to the "fmt " chunk at 20 and make a bad image parse, so
    // offsets need wider arithmetic or a check before adding.
    return {
        {"well_formed", riff({{"fmt ", fmt16}, {"data", samples}}), true, 44, 8},
        {"data_before_fmt", riff({{"data", samples}, {"fmt ", fmt16}}), true, 20, 8},
        {"odd_chunk_then_pad_byte", riff({{"LIST", {'a', 'b', 'c'}}, {"fmt ", fmt16}, {"data", samples}}), true, 56, 8},
        {"odd_chunk_without_pad_byte", riff({{"LIST", {'a', 'b', 'c'}, {}, false}, {"fmt ", fmt16}, {"data", samples}}),
         false},
        {"odd_data_then_fmt", riff({{"data", {1, 2, 3}}, {"fmt ", fmt16}}), true, 20, 3},
        {"odd_fmt_last_without_pad", odd_fmt_last, true, 20, 8},
        {"fmt_of_13_bytes", riff({{"fmt ", format_body(1, 8000, 8, 1, 13)}, {"data", samples}}), false},
        {"fmt_of_14_bytes", riff({{"fmt ", format_body(1, 8000, 8, 1, 14)}, {"data", samples}}), true, 42, 8},
        {"fmt_of_18_bytes", riff({{"fmt ", format_body(2, 44100, 16, 1, 18)}, {"data", samples}}), true, 46, 8},
        {"empty_data", riff({{"fmt ", fmt16}, {"data", {}}}), true, 44, 0},
        {"first_data_wins", riff({{"data", samples}, {"data", {9, 9}}, {"fmt ", fmt16}}), true, 20, 8},
        {"only_fmt", riff({{"fmt ", fmt16}}), false},
        {"only_data", riff({{"data", samples}}), false},
        {"no_chunks", riff({}), false},
        {"not_riff", [] { Bytes b = riff({{"fmt ", fmt16}, {"data", samples}}); b[0] = 'X'; return b; }(), false},
        {"not_wave", [] { Bytes b = riff({{"fmt ", fmt16}, {"data", samples}}); b[8] = 'X'; return b; }(), false},
        {"empty_image", {}, false},
        // Chunks inside the real image but past the RIFF length.
        {"data_past_riff_length", riff({{"fmt ", fmt16}, {"data", samples}}, 4 + 24 + 8 + 4), false},
        {"header_past_riff_length", riff({{"fmt ", fmt16}, {"data", samples}}, 4 + 24 + 4), false},
        {"riff_length_below_wave", riff({{"fmt ", fmt16}, {"data", samples}}, 2), false},
        // A RIFF length past the real end is harmless while the chunks fit.
        {"riff_length_past_image", riff_past_end, true, 44, 8},
        {"data_length_past_image", data_past_end, false},
        {"fmt_length_past_image", riff({{"data", samples}, {"fmt ", fmt16, 17}}), false},
        // Lengths near 2^32 must not wrap an offset back into the image.
        {"huge_riff_length", riff({{"fmt ", fmt16}, {"data", samples}}, 0xFFFFFFFF), true, 44, 8},
        {"huge_data_length", riff({{"fmt ", fmt16}, {"data", samples, 0xFFFFFFFF}}, 0xFFFFFFFF), false},
        {"huge_fmt_length", riff({{"fmt ", fmt16, 0xFFFFFFF8}, {"data", samples}}, 0xFFFFFFFF), false},
        {"huge_skipped_chunk", riff({{"LIST", {}, 0xFFFFFFF3}, {"fmt ", fmt16}, {"data", samples}}, 0xFFFFFFFF), false},
        {"wrapping_odd_chunk", riff({{"LIST", {}, 0xFFFFFFFF}, {"fmt ", fmt16}, {"data", samples}}, 0xFFFFFFFF), false},
    };
}

// GoogleTest finds this by argument type and prints the case name in a failure; otherwise it would
// dump the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class WavCases : public ::testing::TestWithParam<Case> {};

TEST_P(WavCases, ParsesOnlyWhatLiesInside) {
    const Case& c = GetParam();
    std::vector<uint8_t> image(c.image);   // exactly sized
    WavImage wav;
    ASSERT_EQ(parse_wav(image.data(), image.size(), wav), c.parses);
    if (!c.parses) {
        // A failed parse leaves nothing half filled: only_fmt does contain a valid format, yet the
        // tag still has to be 0.
        EXPECT_EQ(wav.data, nullptr);
        EXPECT_EQ(wav.data_bytes, 0u);
        EXPECT_EQ(wav.format.format_tag, 0);
        return;
    }
    // The result points into the caller's image instead of holding a copy, so the image must
    // outlive it.
    EXPECT_EQ(wav.data, image.data() + c.data_offset);
    // The pad byte is not part of the samples: odd_data_then_fmt reports 3, not 4.
    EXPECT_EQ(wav.data_bytes, c.data_bytes);
}

// The last argument names each test after its case, so a failure shows the name instead of an
// index.
INSTANTIATE_TEST_SUITE_P(Images, WavCases, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST(Wav, FormatRecordHoldsTheChunkAndZeroBeyondIt) {
    // Bits per sample fill bytes 14 and 15 of the body. At 14 bytes they are missing and read as
    // 0. At 15 only the low byte is there, and since 16 fits in it the value is still right.
    // Anything beyond 16 bytes is ignored.
    struct {
        size_t fmt_bytes;
        uint16_t bits_expected;
    } lengths[] = {{14, 0}, {15, 16}, {16, 16}, {18, 16}, {40, 16}};
    for (const auto& l : lengths) {
        SCOPED_TRACE(l.fmt_bytes);
        Bytes image = riff({{"fmt ", format_body(2, 44100, 16, 1, l.fmt_bytes)}, {"data", samples}});
        WavImage wav;
        ASSERT_TRUE(parse_wav(image.data(), image.size(), wav));
        EXPECT_EQ(wav.format.format_tag, 1);
        EXPECT_EQ(wav.format.channels, 2);
        EXPECT_EQ(wav.format.sample_rate, 44100u);
        // Two channels of 16 bits make 4 bytes per frame, so this is 176400.
        EXPECT_EQ(wav.format.avg_bytes_per_second, 44100u * 4);
        EXPECT_EQ(wav.format.block_align, 4);
        EXPECT_EQ(wav.format.bits_per_sample, l.bits_expected);
    }
}

TEST(Wav, FirstFmtWins) {
    Bytes image = riff({{"fmt ", format_body(1, 8000, 8)}, {"fmt ", format_body(2, 44100, 16)}, {"data", samples}});
    WavImage wav;
    ASSERT_TRUE(parse_wav(image.data(), image.size(), wav));
    // The second record says 44100, so 8000 shows that it did not replace the first.
    EXPECT_EQ(wav.format.sample_rate, 8000u);
}

// Stopping anywhere inside a good file fails, and reads nothing past the cut.
TEST(Wav, EveryTruncationFails) {
    // The data chunk comes last, so even the longest cut, 61 of 62 bytes, loses part of the
    // samples. The one-byte LIST adds cuts around a pad byte.
    const Bytes good = riff({{"LIST", {'x'}}, {"fmt ", fmt16}, {"data", samples}});
    for (size_t size = 0; size < good.size(); ++size) {
        // A fresh vector per length, so memory really ends at the cut.
        std::vector<uint8_t> cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(size));
        WavImage wav;
        EXPECT_FALSE(parse_wav(cut.data(), cut.size(), wav)) << size;
    }
    WavImage wav;
    // The uncut image parses, so the failures above come from the cuts alone.
    EXPECT_TRUE(parse_wav(good.data(), good.size(), wav));
}

TEST(Wav, NullImageFails) {
    WavImage wav;
    // The size is deliberately not zero: the pointer itself has to be tested, as a length check
    // alone would let it through.
    EXPECT_FALSE(parse_wav(nullptr, 100, wav));
}

}  // namespace
}  // namespace qerolint
