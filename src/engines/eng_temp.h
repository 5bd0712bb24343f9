// What the two exhaust-gas temperature indicators share.
#pragma once

#include <cstdint>

#include "engines/engine_gauges.h"

namespace qerolint {

struct EgtIndicator {
    double& shown;     // degrees on the dial
    double& vernier;   // the tens and units, on the small dial
    double (*read_rankine)();
};

QEROLINT_ELEMENT_NAMES_AS(egt_element_names,
    egt_background,
    egt_needle,
    egt_vernier_needle,
    egt_off_flag,
);

// One update; returns whether the OFF flag shows.
bool update_egt(const EgtIndicator& egt);

}  // namespace qerolint
