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

QEROLINT_PRIVATE_STATE(QEROLINT_AIRBLEED_PRIVATE_STATE)

QEROLINT_AIRBLEED_ELEMENTS(airbleed_rh, (clamped_needle<manifold_shown, 0, 400>),
                           (clamped_needle<temp_shown, -50, 250>));

constexpr BleedSide side{bleed_sw_right, bleed_valve_right_pos, bleed_avail_right, bleed_n2_high_right,
                         start_vent_right, bleed_switch_valve_right, bleed_manifold_right, bleed_temp_right,
                         hp_cock_right_open, eng2_starter_engaged, read_token<0x284>};
constexpr BleedPanel panel{press_relief_test, heat_exch_test, manifold_shown, temp_shown};

void update() { update_airbleed_panel(graphics, side, panel); }

QEROLINT_AIRBLEED_AREAS(bleed_sw_right);

}  // namespace

QEROLINT_GAUGE_WITH_STATE(airbleed_rh, on_update<update>, areas)

}  // namespace qerolint
