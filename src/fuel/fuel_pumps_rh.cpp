// The right pump panel: the four boost pump switches of the right side, which
// pumps run, and the host tank selector of engine 2.
#include "electrical/electrical_state.h"
#include "engines/engines_state.h"
#include "frame/gauge.h"
#include "fuel/fuel_pumps.h"
#include "fuel/fuel_state.h"

namespace qerolint {
namespace {

// AUX switches in one column, MAIN in the other; .2 above, .1 below.
constexpr int32_t aux_x = 50;
constexpr int32_t main_x = 5;
constexpr int32_t upper_y = 0;
constexpr int32_t lower_y = 60;

#define AUX_PICTURES(x, y) icon(x, y, Initially::hidden), icon(x, y, Initially::hidden), icon(x, y), \
    icon(x, y, Initially::hidden), icon(x, y, Initially::hidden), icon(x, y, Initially::hidden)
#define MAIN_PICTURES(x, y) icon(x, y, Initially::hidden), icon(x, y), \
    icon(x, y, Initially::hidden), icon(x, y, Initially::hidden)

QEROLINT_GAUGE_ELEMENTS_NAMED(fuel_pumps_rh, pumps_element_names, background_image(),
                              AUX_PICTURES(aux_x, upper_y), AUX_PICTURES(aux_x, lower_y),
                              MAIN_PICTURES(main_x, upper_y), MAIN_PICTURES(main_x, lower_y));

#undef AUX_PICTURES
#undef MAIN_PICTURES

constexpr PumpSide side{pump_aux2_right_sw, pump_aux1_right_sw, pump_main2_right_sw, pump_main1_right_sw,
                        pump_aux2_right_on, pump_aux1_right_on, pump_main2_right_on, pump_main1_right_on,
                        hp_cock_right_open, fuel_main_right_kg, lowlvl_right_test, bus_pp22_powered, bus_pp42_powered};
constexpr PumpSide other_side{pump_aux2_left_sw, pump_aux1_left_sw, pump_main2_left_sw, pump_main1_left_sw,
                              pump_aux2_left_on, pump_aux1_left_on, pump_main2_left_on, pump_main1_left_on,
                              hp_cock_left_open, fuel_main_left_kg, lowlvl_left_test, bus_pp21_powered, bus_pp41_powered};

constexpr EngineFeed feed{fuel_selector2_state, fuel_selector1_state, valve_main_right_open, valve_main_left_open,
                          read_token<0x284>, 30750.0, 5, 3, 2, 4, true,
                          {0x103D4, 0, 0x103D6, 0x103D7, 0x103D8, 0x103D9}};

// The selector states are those fuel_pumps_lh read.
void update() {
    update_pumps(side);
    update_engine_feed(feed, running_pumps(side), running_pumps(other_side),
                       pump_aux1_right_on || pump_aux2_right_on);
    show_pump_switches(graphics, side);
}

constinit MouseArea areas[] = {
    areas_open(),
    aux_area<pump_aux2_right_sw>(aux_x, upper_y, 0),
    aux_area<pump_aux2_right_sw>(aux_x, upper_y, 1),
    aux_area<pump_aux2_right_sw>(aux_x, upper_y, 2),
    aux_area<pump_aux1_right_sw>(aux_x, lower_y, 0),
    aux_area<pump_aux1_right_sw>(aux_x, lower_y, 1),
    aux_area<pump_aux1_right_sw>(aux_x, lower_y, 2),
    main_area<pump_main2_right_sw>(main_x, upper_y, 0),
    main_area<pump_main2_right_sw>(main_x, upper_y, 1),
    main_area<pump_main1_right_sw>(main_x, lower_y, 0),
    main_area<pump_main1_right_sw>(main_x, lower_y, 1),
    areas_close(),
};

}  // namespace

QEROLINT_GAUGE(fuel_pumps_rh, on_update<update>, areas)

}  // namespace qerolint
