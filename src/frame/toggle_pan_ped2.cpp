// The pedestal's own close button: it closes the ADF2 and COM2 window too.
#include "frame/panel_windows.h"

namespace qerolint {

namespace {

QEROLINT_ELEMENT_NAMES(button);
QEROLINT_GAUGE_ELEMENTS(toggle_pan_ped2, background_image());

void update() { show_window_button(graphics, button); }

constinit MouseArea areas[] = {
    areas_open(),
    tooltip("close pedestal panel"),
    hand_area(0, 0, 115, 115, window_keys<key_window_close, window_pedestal, window_adf2_com2>),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE(toggle_pan_ped2, on_update<update>, areas)

}  // namespace qerolint
