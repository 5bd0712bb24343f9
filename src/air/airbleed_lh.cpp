// The AIR BLEED panel of engine 1: its valve switch, flow indicators, manifold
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

QEROLINT_AIRBLEED_ELEMENTS(airbleed_lh, (clamped_needle<manifold_shown, 0, 400>),
                           (clamped_needle<temp_shown, -50, 250>));

constexpr BleedSide side{bleed_sw_left, bleed_valve_left_pos, bleed_avail_left, bleed_n2_high_left,
                         start_vent_left, bleed_switch_valve_left, bleed_manifold_left, bleed_temp_left,
                         hp_cock_left_open, eng1_starter_engaged, read_token<0x271>};
constexpr BleedPanel panel{press_relief_test, heat_exch_test, manifold_shown, temp_shown};

void update() { update_airbleed_panel(graphics, side, panel); }

QEROLINT_AIRBLEED_AREAS(bleed_sw_left);

}  // namespace

QEROLINT_GAUGE_WITH_STATE(airbleed_lh, on_update<update>, areas)

}  // namespace qerolint
