// What the four N1 and N2 indicators share: a needle on 0..110 % following
// the engine's named variable, and a vernier for the units.
#pragma once

#include "engines/engine_gauges.h"

namespace qerolint {

struct SpoolIndicator {
    double& shown;     // percent
    double& vernier;   // units of percent
    const char* named_var;
};

QEROLINT_ELEMENT_NAMES_AS(spool_element_names,
    spool_background,
    spool_needle,
    spool_vernier_needle,
);

// The spool indicators need no power.
void update_spool(const SpoolIndicator& spool);

}  // namespace qerolint
