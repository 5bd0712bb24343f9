#include "frame/numeric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace qerolint {
namespace {

TEST(Interpolate, EndPointsHoldUpToTheSinglePrecisionIntercept) {
    EXPECT_NEAR(interpolate(34, 34, 52, 127, 152), 127.0, 127.0 * 0x1p-23);
    EXPECT_NEAR(interpolate(52, 34, 52, 127, 152), 152.0, 152.0 * 0x1p-23);
}

TEST(Interpolate, UsesSinglePrecisionSlopeAndInterceptAndExtends) {
    // slope 25/18 and intercept 127 - 34 * 25/18 are not exact floats.
    const double slope = static_cast<float>(25.0 / 18.0);
    const double intercept = static_cast<float>(152.0 - (25.0 / 18.0) * 52.0);
    EXPECT_EQ(interpolate(100, 34, 52, 127, 152), slope * 100 + intercept);
    EXPECT_NE(interpolate(100, 34, 52, 127, 152), 127.0 + (100 - 34) * 25.0 / 18.0);
}

TEST(RadToDeg, DividesByTheSinglePrecisionPi) {
    const double degrees = rad_to_deg(M_PI);
    EXPECT_LT(degrees, 180.0);
    EXPECT_NEAR(degrees, 180.0, 1e-5);
    EXPECT_EQ(rad_to_deg(1.0), 180.0 / static_cast<double>(3.1415927f));
}

TEST(TokenFlagSet, TestsOnlyTheLow32BitsOfTheValue) {
    TokenVar var{0x1, nullptr, 0, {0.0}, {0.0}};
    var.value.as_int32 = 0x10;
    var.previous.as_int32 = -1;
    EXPECT_EQ(token_flag_set(var, 0x10), 1);
    EXPECT_EQ(token_flag_set(var, 0x01), 0);
    EXPECT_EQ(token_flag_set(var, 0xFFFFFFEF), 0);

    // Bits above the low half of the value are not looked at.
    const uint64_t high_only = 0xFFFFFFFF00000000ull;
    std::memcpy(&var.value, &high_only, sizeof high_only);
    EXPECT_EQ(token_flag_set(var, 0xFFFFFFFF), 0);
}

TEST(TruncateTo, IsExactInRangeAndSaturatesOutside) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double value;
        int64_t as_u8, as_i8, as_u32, as_i32;
    } cases[] = {
        {0.0, 0, 0, 0, 0},
        {2.9, 2, 2, 2, 2},
        {-2.9, 0, -2, 0, -2},
        {127.5, 127, 127, 127, 127},
        {255.99, 255, 127, 255, 255},
        {256.0, 255, 127, 256, 256},
        {-128.9, 0, -128, 0, -128},
        {4294967295.0, 255, 127, 4294967295, 2147483647},
        {4294967296.0, 255, 127, 4294967295, 2147483647},
        {-2147483648.0, 0, -128, 0, -2147483648},
        {-2147483649.0, 0, -128, 0, -2147483648},
        {1e300, 255, 127, 4294967295, 2147483647},
        {inf, 255, 127, 4294967295, 2147483647},
        {-inf, 0, -128, 0, -2147483648},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(truncate_to<uint8_t>(c.value), c.as_u8);
        EXPECT_EQ(truncate_to<int8_t>(c.value), c.as_i8);
        EXPECT_EQ(truncate_to<uint32_t>(c.value), c.as_u32);
        EXPECT_EQ(truncate_to<int32_t>(c.value), c.as_i32);
    }
    EXPECT_EQ(truncate_to<int32_t>(nan), 0);
    EXPECT_EQ(truncate_to<int32_t>(nan, 42), 42);
    EXPECT_EQ(truncate_to<int64_t>(9.2e18), 9200000000000000000);
    EXPECT_EQ(truncate_to<int64_t>(9.3e18), std::numeric_limits<int64_t>::max());
}

}  // namespace
}  // namespace qerolint
