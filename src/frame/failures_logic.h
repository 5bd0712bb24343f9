// What the start and failures panel does to the aircraft each frame, once
// its options are validated.
#pragma once

#include <cstdint>

namespace qerolint {

enum : uint8_t { option_off = 0, option_active = 1, option_selected = 2 };

// One timed failure: its option, delay (minutes), validation time and the
// minutes shown.
struct TimedFailure {
    uint8_t& option;
    uint8_t& delay_min;
    uint32_t& validated_s;
    uint8_t& minutes_shown;
};

extern const TimedFailure timed_failures[6];

// The presets, automatic modes and failures, in their order within a frame.
void run_failures(uint8_t count_now);

}  // namespace qerolint
