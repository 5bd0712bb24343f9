// The hydraulic-level light of the master warning: green and blue LOW LEVEL,
// and the tests of the hydraulic warning-light panel.
#include "electrical/electrical_state.h"
#include "frame/gauge.h"
#include "hydraulics/hydraulics_state.h"
#include "warnings/warning_light.h"
#include "warnings/warnings_state.h"

namespace qerolint {
namespace {

#define PRIVATE_STATE(X)                 \
    X(uint8_t, green_state, 0)           \
    X(uint8_t, blue_state, 0)
QEROLINT_PRIVATE_STATE(PRIVATE_STATE)

QEROLINT_ELEMENT_NAMES(background, light);
QEROLINT_GAUGE_ELEMENTS(warn_hydlvl, background_image(), icon(0, 0, Initially::hidden));

// A LOW LEVEL warning lights once; acknowledged, it stays out until the
// level is good again.
void follow(uint8_t& state, uint8_t warn) {
    if (bus_norm_batt_powered && warn) {
        if (state == light_dark) state = light_lit;
    } else if (!warn) {
        state = light_dark;
    }
}

void update() {
    follow(green_state, hyd_green_low_level_warn);
    follow(blue_state, hyd_blue_low_level_warn);
    const bool lit_state = green_state == light_lit || blue_state == light_lit;
    const bool low_level_test = hyd_green_lowlvl_test == 1 || hyd_blue_lowlvl_test == 1;
    const bool alarm = lit_state || low_level_test || hyd_overheat1_test == 1 || hyd_overheat2_test == 1;
    if (alarm) raise_alarm(alarms::hyd_level);
    show(graphics, light, bus_norm_batt_powered && (lit_state || low_level_test));
    if (!alarm) clear_alarm(alarms::hyd_level);
}

int32_t QEROLINT_HOST_CALL acknowledge(const Point*, uint32_t) {
    acknowledge_warning(alarms::hyd_level, green_state, blue_state, hyd_green_lowlvl_test, hyd_blue_lowlvl_test);
    return 0;
}

constinit MouseArea areas[] = {
    areas_open(),
    hand_area(0, 0, 80, 40, acknowledge),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE_WITH_STATE(warn_hydlvl, on_update<update>, areas)

}  // namespace qerolint
