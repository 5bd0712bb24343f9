// The bearing and compass needles draw a value and the same value one turn
// on in the same direction: their value callbacks alternate between the two
// (the radio magnetic indicators) or may send either (the HSI pointers).
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>

#include "host/host.h"

namespace qerolint {
namespace {

// The angle the host draws for a value: its needle table, piecewise linear,
// held at the end points.
double drawn_angle(const Element& needle, double value) {
    const NeedlePoint* table = needle.needle.table;
    const uint32_t points = needle.needle.points;
    if (value <= table[0].value) return table[0].angle_degrees;
    for (uint32_t i = 1; i < points; ++i) {
        if (value <= table[i].value) {
            const double share = (value - table[i - 1].value) / (table[i].value - table[i - 1].value);
            return table[i - 1].angle_degrees + share * (table[i].angle_degrees - table[i - 1].angle_degrees);
        }
    }
    return table[points - 1].angle_degrees;
}

bool same_direction(double a, double b) {
    const double turns = (a - b) / 360.0;
    return std::fabs(turns - std::round(turns)) < 1e-9;
}

class FlightNeedles : public ::testing::Test {
protected:
    void SetUp() override {
        module = dlopen(QEROLINT_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(module, nullptr) << dlerror();
        linkage = static_cast<Linkage*>(dlsym(module, "Linkage"));
        ASSERT_NE(linkage, nullptr);
    }
    void TearDown() override {
        if (module) dlclose(module);
    }

    // Every needle of the gauge, checked over values from low to low + 360.
    void expect_turn_alike(std::size_t gauge_index, double low) {
        const GaugeDescriptor* gauge = linkage->gauges[gauge_index];
        SCOPED_TRACE(gauge->name);
        int needles = 0;
        for (Element* e = gauge->elements[0]; e != nullptr; e = e->header.next[0]) {
            if (e->header.kind != element_needle) continue;
            ++needles;
            for (double v = low; v <= low + 360.0; v += 7.5) {
                EXPECT_TRUE(same_direction(drawn_angle(*e, v), drawn_angle(*e, v + 360.0))) << v;
            }
        }
        EXPECT_GT(needles, 1);
    }

    void* module = nullptr;
    Linkage* linkage = nullptr;
};

TEST_F(FlightNeedles, RadioMagneticIndicatorsDrawBothValuesOfABearingAlike) {
    expect_turn_alike(132, -90.0);   // vor
    expect_turn_alike(133, -90.0);   // adf
}

TEST_F(FlightNeedles, HsiPointersDrawAnAngleAndTheAngleOneTurnOnAlike) {
    expect_turn_alike(127, 0.0);     // hsi
    expect_turn_alike(195, 0.0);     // hsimini
}

}  // namespace
}  // namespace qerolint
