// SERVO CONTROLS: principal and artificial-feel selectors (display only),
// the YELLOW SELECTOR that runs the yellow back-up pumps, and the GREEN and
// BLUE FAIL and LOW PR. lights with their press-to-test.
#include "electrical/electrical_state.h"
#include "frame/gauge.h"
#include "hydraulics/hydraulic_circuits.h"
#include "hydraulics/hydraulics_state.h"

namespace qerolint {
namespace {

QEROLINT_ELEMENT_NAMES(background, principal_top, principal_centre, principal_bottom, feel_top, feel_centre,
                       feel_bottom, yellow_centre, yellow_upper_off, yellow_upper_on, yellow_lower_off,
                       yellow_lower_on, green_fail_light, blue_lowpr_light, blue_fail_light, green_lowpr_light);

enum : uint8_t { selector_centre = 0, selector_top = 1, selector_bottom = 2 };
enum : uint8_t { yellow_sel_centre = 0, yellow_upper_off_pos = 1, yellow_upper_on_pos = 2, yellow_lower_off_pos = 3,
                 yellow_lower_on_pos = 4 };
enum : uint8_t { yellow_pump_off = 0, yellow_pump_running = 1, yellow_pump_unpowered = 3 };

QEROLINT_GAUGE_ELEMENTS(servos, background_image(),
                        icon(20, 10, Initially::hidden), icon(20, 40), icon(20, 70, Initially::hidden),
                        icon(90, 10, Initially::hidden), icon(90, 40), icon(90, 70, Initially::hidden),
                        icon(190, 40), icon(210, 10, Initially::hidden), icon(170, 10, Initially::hidden),
                        icon(210, 70, Initially::hidden), icon(170, 70, Initially::hidden),
                        icon(270, 20, Initially::hidden), icon(340, 20, Initially::hidden),
                        icon(270, 70, Initially::hidden), icon(340, 70, Initially::hidden));

// A LOW PR. light: the test lights it and leaves the warning as it was.
bool low_pressure_light(uint8_t test, uint16_t pressure, uint8_t& warn) {
    if (test == 1) return true;
    warn = pressure < hyd_lost_below;
    return warn != 0;
}

// A yellow pump selected ON starts when the stand-by battery bus feeds it.
void run_yellow_pump(uint8_t& state, uint8_t on_position) {
    if (yellow_selector != on_position) {
        state = yellow_pump_off;
    } else if (bus_stby_batt_powered && state == yellow_pump_unpowered) {
        state = yellow_pump_running;
    } else if (state == yellow_pump_off || !bus_stby_batt_powered) {
        state = yellow_pump_unpowered;
    }
}

void update() {
    show_position(graphics, servo_principal_sel, {principal_centre, principal_top, principal_bottom});
    show_position(graphics, servo_feel_sel, {feel_centre, feel_top, feel_bottom});
    show_position(graphics, yellow_selector,
                  {yellow_centre, yellow_upper_off, yellow_upper_on, yellow_lower_off, yellow_lower_on});

    const bool powered = bus_pp11_ess_powered != 0;
    show(graphics, green_fail_light, powered && servo_green_fail_test == 1);
    show(graphics, blue_fail_light, powered && servo_blue_fail_test == 1);
    show(graphics, blue_lowpr_light,
         powered && low_pressure_light(servo_blue_lowpr_test, hyd_blue_press, servo_blue_low_press_warn));
    show(graphics, green_lowpr_light,
         powered && low_pressure_light(servo_green_lowpr_test, hyd_green_press, servo_green_low_press_warn));

    run_yellow_pump(yellow_pump2_state, yellow_upper_on_pos);
    run_yellow_pump(yellow_pump1_state, yellow_lower_on_pos);
}

// A selector area moving the lever to To, only from one of the listed
// positions (any position when none is listed).
template <auto& Selector, uint8_t To, uint8_t... From>
int32_t QEROLINT_HOST_CALL move_selector(const Point*, uint32_t) {
    if (sizeof...(From) == 0 || ((Selector == From) || ...)) select_position(Selector, To);
    return 0;
}

template <auto& Latch>
int32_t QEROLINT_HOST_CALL press_to_test(const Point*, uint32_t) {
    Latch = Latch == 1 ? 0 : 1;
    return 0;
}

constinit MouseArea areas[] = {
    areas_open(),
    hand_area(10, 0, 50, 30, move_selector<servo_principal_sel, selector_top, selector_centre>),
    hand_area(10, 30, 50, 30, move_selector<servo_principal_sel, selector_centre>),
    hand_area(10, 60, 50, 30, move_selector<servo_principal_sel, selector_bottom, selector_centre>),
    hand_area(80, 0, 50, 30, move_selector<servo_feel_sel, selector_top, selector_centre>),
    hand_area(80, 30, 50, 30, move_selector<servo_feel_sel, selector_centre>),
    hand_area(80, 60, 50, 30, move_selector<servo_feel_sel, selector_bottom, selector_centre>),
    hand_area(160, 0, 40, 30, move_selector<yellow_selector, yellow_upper_on_pos, yellow_upper_off_pos>),
    hand_area(200, 0, 40, 30, move_selector<yellow_selector, yellow_upper_off_pos, yellow_upper_on_pos,
                                            yellow_sel_centre>),
    hand_area(200, 30, 40, 30, move_selector<yellow_selector, yellow_sel_centre, yellow_upper_off_pos,
                                             yellow_lower_off_pos>),
    hand_area(200, 60, 40, 30, move_selector<yellow_selector, yellow_lower_off_pos, yellow_sel_centre,
                                             yellow_lower_on_pos>),
    hand_area(160, 60, 40, 30, move_selector<yellow_selector, yellow_lower_on_pos, yellow_lower_off_pos>),
    hand_area(270, 20, 60, 30, press_to_test<servo_green_fail_test>),
    hand_area(340, 20, 60, 30, press_to_test<servo_blue_lowpr_test>),
    hand_area(270, 70, 60, 30, press_to_test<servo_blue_fail_test>),
    hand_area(340, 70, 60, 30, press_to_test<servo_green_lowpr_test>),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE(servos, on_update<update>, areas)

}  // namespace qerolint
