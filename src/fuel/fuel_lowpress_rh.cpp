// The right LOW PR. light: feed pressure at 8 PSI or less with the HP cock
// open; press to test.
#include "fuel/fuel_panel_lights.h"

namespace qerolint {

QEROLINT_FUEL_PANEL_LIGHT_GAUGE(fuel_lowpress_rh, lowpress_right_lit, lowpress_right_test,
                                fuel_press_right_shown <= 80 && hp_cock_right_open)

}  // namespace qerolint
