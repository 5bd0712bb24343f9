// What the two exhaust-gas temperature indicators share.
#pragma once

#include <cstdint>

#include "engines/engine_gauges.h"
#include "frame/state.h"
#include "host/panel_host.h"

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

#define QEROLINT_EGT_STATE(X)         \
    X(double, egt_shown, 100.0)       \
    X(double, egt_vernier, 0.0)

// One EGT indicator: the token of its engine's exhaust-gas temperature.
#define QEROLINT_EGT_GAUGE(gauge_name, egt_token)                                             \
    namespace {                                                                              \
    QEROLINT_PRIVATE_STATE(QEROLINT_EGT_STATE)                                               \
    QEROLINT_GAUGE_ELEMENTS_NAMED(gauge_name, egt_element_names, background_image(),         \
                                  meter_needle<egt_shown, 100, 1200, 270>(55, 55),           \
                                  meter_needle<egt_vernier, 0, 100, 360>(55, 80),            \
                                  icon(40, 30, Initially::hidden));                          \
    constexpr EgtIndicator indicator{egt_shown, egt_vernier, read_token<egt_token>};         \
    void update() { show(graphics, egt_off_flag, update_egt(indicator)); }                   \
    constinit MouseArea areas[] = {areas_open_with_help(0xAB23), areas_close(), areas_end()}; \
    }                                                                                        \
    QEROLINT_GAUGE_WITH_STATE(gauge_name, on_update<update>, areas)

}  // namespace qerolint
