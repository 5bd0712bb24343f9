// The small copy of the ADF 2 ON/OFF switch and thousands drum that opens
// the second radio panel window.
#include "radios/adf_panel.h"
#include "warnings/warnings_state.h"

namespace qerolint {
namespace {

#define PRIVATE_STATE(X) X(double, thousands_shown, 0.0)
QEROLINT_PRIVATE_STATE(PRIVATE_STATE)

QEROLINT_ELEMENT_NAMES(background, on_off_up, on_off_down, drum_thousands, window_marker);

double QEROLINT_HOST_CALL roll_thousands(Element*) {
    return roll_drum(thousands_shown, adf2_thousands, adf_drum_faces[0]);
}

QEROLINT_GAUGE_ELEMENTS(toggle_radios2, background_image(), icon(8, 10), icon(8, 10, Initially::hidden),
                        drum(40, 10, roll_thousands), icon(0, 0, Initially::hidden));

void update() {
    show_position(graphics, adf2_on_sw, {on_off_down, on_off_up});
    show(graphics, window_marker, click_areas_visible != 0);
}

constinit MouseArea areas[] = {
    areas_open(),
    hand_area(0, 0, 68, 89, toggle_second_radio_window),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE_WITH_STATE(toggle_radios2, on_update<update>, areas)

}  // namespace qerolint
