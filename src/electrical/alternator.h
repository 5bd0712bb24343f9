// What the two alternator panels share: the alternator switch, the OVERHEAT
// and TRIPPED lamps with their test latches, and whether the alternator is on
// line.
#pragma once

#include <cstdint>

namespace qerolint {

struct Alternator {
    uint8_t& switch_pos;
    uint8_t& test_overheat;
    uint8_t& test_tripped;
    uint8_t& online;
    const uint8_t& hp_cock_open;
    double (*read_n2_percent)();
};

struct AlternatorLights {
    bool overheat;
    bool tripped;
};

// One frame of an alternator panel: the lamps and the electrical fault flag,
// then whether the alternator is on line. Returns which lamps show.
AlternatorLights update_alternator(const Alternator& alternator);

}  // namespace qerolint
