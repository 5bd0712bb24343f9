// What the four N1 and N2 indicators share: a needle on 0..110 % following
// the engine's named variable, and a vernier for the units.
#pragma once

#include "engines/engine_gauges.h"
#include "frame/state.h"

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

#define QEROLINT_SPOOL_STATE(X)       \
    X(double, spool_shown, 100.0)     \
    X(double, spool_vernier, 0.0)

// One N1 or N2 indicator: the named variable it shows and its tooltip.
#define QEROLINT_SPOOL_GAUGE(gauge_name, named_var, help_id)                                  \
    namespace {                                                                              \
    QEROLINT_PRIVATE_STATE(QEROLINT_SPOOL_STATE)                                             \
    QEROLINT_GAUGE_ELEMENTS_NAMED(gauge_name, spool_element_names, background_image(),       \
                                  meter_needle<spool_shown, 0, 110, 270>(55, 55),            \
                                  meter_needle<spool_vernier, 0, 10, 360>(55, 80));          \
    constexpr SpoolIndicator indicator{spool_shown, spool_vernier, named_var};               \
    void update() { update_spool(indicator); }                                               \
    constinit MouseArea areas[] = {areas_open_with_help(help_id), areas_close(), areas_end()}; \
    }                                                                                        \
    QEROLINT_GAUGE_WITH_STATE(gauge_name, on_update<update>, areas)

}  // namespace qerolint
