// What the two EPR indicators share: the needle following the engine's EPR
// named variable, the EPR index set by two repeating areas and its three
// digit drums.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engines/engine_gauges.h"

namespace qerolint {

constexpr double epr_index_low = 100.0;
constexpr double epr_index_high = 250.0;

struct EprIndicator {
    double& needle;           // EPR x 100, shown
    double& target;           // read one update before the needle follows it
    double& index;            // EPR index x 100
    double (&drum_shown)[3];  // the drums' positions, in digits
    const char* named_var;
};

// Both indicators' element chains.
QEROLINT_ELEMENT_NAMES_AS(epr_element_names,
    epr_background,
    epr_needle,
    epr_index_needle,
    epr_hundreds_drum,
    epr_tens_drum,
    epr_units_drum,
);

// One drum rolling toward its digit; top is the drum's highest digit.
void roll_drum(double& shown, int32_t digit, int32_t top, bool jumps_far);

void update_epr(const EprIndicator& epr);

// A drum turns in place: no horizontal offset.
inline double drum_column(Element*) { return 0.0; }

// The drums' vertical offsets, in digits.
template <auto& Shown, std::size_t Drum>
double drum_position(Element*) {
    return Shown[Drum];
}

// The index areas under the drums, repeating while held.
template <auto& Index>
int32_t lower_index(const Point*, uint32_t) {
    Index = on_dial(Index - 1.0, epr_index_low, epr_index_high);
    return 0;
}

template <auto& Index>
int32_t raise_index(const Point*, uint32_t) {
    Index = on_dial(Index + 1.0, epr_index_low, epr_index_high);
    return 0;
}

}  // namespace qerolint
