// The electrical window button and, beside it, the hydraulic and servos
// window button, which also acknowledges the right fuel-temperature warning.
#include "frame/panel_windows.h"
#include "fuel/fuel_state.h"
#include "warnings/warning_light.h"

namespace qerolint {
namespace {

QEROLINT_ELEMENT_NAMES(button);
QEROLINT_GAUGE_ELEMENTS(toggle_pan_elec, background_image());

void update() { show_window_button(graphics, button); }

int32_t QEROLINT_HOST_CALL hydraulic_windows(const Point*, uint32_t) {
    send_window_keys(key_window_toggle, {window_hydraulic, window_servos});
    acknowledge_state(fueltemp_warn_right);
    acknowledge_state(lowtemp_right_test);
    acknowledge_state(hightemp_right_test);
    if (alarm_current_id == 4) alarm_current_id = 0;
    return 0;
}

constinit MouseArea areas[] = {
    areas_open(),
    tooltip("display/hide electrical or hydraulic/servos panel"),
    hand_area(79, 0, 70, 70, toggle_window<window_electrical>),
    hand_area(0, 0, 70, 70, hydraulic_windows),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE(toggle_pan_elec, on_update<update>, areas)

}  // namespace qerolint
