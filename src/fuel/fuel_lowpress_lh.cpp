// The left LOW PR. light: feed pressure at 8 PSI or less with the HP cock
// open; press to test.
#include "fuel/fuel_panel_lights.h"

namespace qerolint {

QEROLINT_FUEL_PANEL_LIGHT_GAUGE(fuel_lowpress_lh, lowpress_left_lit, lowpress_left_test,
                                fuel_press_left_shown <= 80 && hp_cock_left_open)

}  // namespace qerolint
