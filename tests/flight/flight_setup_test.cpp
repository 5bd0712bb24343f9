// The `flight` set-up's words: what each form gives, and every malformed one
// refused with its reason before anything starts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flight/flight.h"

namespace qerolint::bench::flight {
namespace {

// Feeds word lists straight to parse_setup and checks three things: the flag it returns, the Setup
// it fills and the error text. Nothing is flown or started here. The accepted forms share one
// Setup, so each later form is read over the values the earlier one left, while each refused list
// gets a fresh Setup and an empty error.
TEST(FlightSetup, ReadsEachForm) {
    flight::Setup setup;
    std::string error;
    ASSERT_TRUE(parse_setup({"at", "PHNL", "runway", "08L"}, setup, error)) << error;
    EXPECT_EQ(setup.kind, flight::Setup::Kind::runway);
    EXPECT_EQ(setup.airport, "PHNL");
    EXPECT_EQ(setup.place, "08L");
    ASSERT_TRUE(parse_setup({"at", "PHNL", "gate", "A1"}, setup, error)) << error;
    EXPECT_EQ(setup.kind, flight::Setup::Kind::gate);
    ASSERT_TRUE(parse_setup({"airborne", "21.3", "-157.9", "5000", "250", "80"}, setup, error)) << error;
    EXPECT_EQ(setup.kind, flight::Setup::Kind::airborne);
    EXPECT_DOUBLE_EQ(setup.latitude_deg, 21.3);
    EXPECT_DOUBLE_EQ(setup.longitude_deg, -157.9);
    EXPECT_DOUBLE_EQ(setup.altitude_ft, 5000);
    EXPECT_DOUBLE_EQ(setup.speed_kt, 250);
    EXPECT_DOUBLE_EQ(setup.heading_deg, 80);
}

TEST(FlightSetup, RefusesMalformedWithAReason) {
    // "95" is past the 90 degrees a latitude can reach. "nan" needs its own row because number
    // parsers commonly accept it, and a NaN compares false with both ends of a range.
    const std::vector<std::vector<std::string>> bad = {
        {},
        {"at", "PHNL"},
        {"at", "PHNL", "taxiway", "A"},
        {"at", "PHNL", "runway", "08L", "extra"},
        {"airborne", "21.3", "-157.9", "5000", "250"},
        {"airborne", "north", "-157.9", "5000", "250", "80"},
        {"airborne", "nan", "-157.9", "5000", "250", "80"},
        {"airborne", "95", "-157.9", "5000", "250", "80"},
        {"airborne", "21.3", "-157.9", "50", "250", "80"},      // below the lowest set-up height
        {"airborne", "21.3", "-157.9", "5000", "1000", "80"},   // beyond the airframe
        {"hovering"},
    };
    for (const auto& words : bad) {
        flight::Setup setup;
        std::string error;
        // The word count is a weak label: five airborne rows have six words.
        EXPECT_FALSE(parse_setup(words, setup, error)) << words.size();
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
}

}  // namespace
}  // namespace qerolint::bench::flight
