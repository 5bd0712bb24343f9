// The AIR BLEED panel of engine 2: its valve switch, flow indicators, manifold
// and heat-exchanger needles, PRESS RELIEF and HEAT EXCH. lights with their
// TEST buttons; runs that engine's bleed logic.
#include "air/air_controls.h"
#include "air/air_state.h"
#include "air/airbleed.h"
#include "engines/engines_state.h"
#include "frame/gauge.h"

namespace qerolint {
namespace {

#define PRIVATE_STATE(X)                    \
    X(uint8_t, press_relief_test, 0)        \
    X(uint8_t, heat_exch_test, 0)           \
    X(double, manifold_shown, 0.0)          \
    X(double, temp_shown, 0.0)
QEROLINT_PRIVATE_STATE(PRIVATE_STATE)

QEROLINT_AIRBLEED_ELEMENTS(airbleed_rh, (clamped_needle<manifold_shown, 0, 400>),
                           (clamped_needle<temp_shown, -50, 250>));

constexpr BleedSide side{bleed_sw_right, bleed_valve_right_pos, bleed_avail_right, bleed_n2_high_right,
                         start_vent_right, bleed_switch_valve_right, bleed_manifold_right, bleed_temp_right,
                         hp_cock_right_open, eng2_starter_engaged, read_token<0x284>};
constexpr BleedPanel panel{press_relief_test, heat_exch_test, manifold_shown, temp_shown};

void update() { update_airbleed_panel(graphics, side, panel); }

constinit MouseArea areas[] = {
    areas_open(),
    area(airbleed_switch_x, airbleed_switch_y + 40, 50, 40, cursor_down, mouse_left, switch_click<bleed_sw_right, 1>),
    area(airbleed_switch_x, airbleed_switch_y, 50, 40, cursor_up, mouse_left, switch_click<bleed_sw_right, 0>),
    hand_area(airbleed_press_relief_x, airbleed_test_y, 33, 33, powered_test_click<press_relief_test>),
    hand_area(airbleed_heat_exch_x, airbleed_test_y, 33, 33, powered_test_click<heat_exch_test>),
    areas_close(),
};

}  // namespace

QEROLINT_GAUGE_WITH_STATE(airbleed_rh, on_update<update>, areas)

}  // namespace qerolint
