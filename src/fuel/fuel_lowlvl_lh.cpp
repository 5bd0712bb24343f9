// The left LOW LEVEL light: 160 kg or less in the main tank; press to test.
#include "fuel/fuel_panel_lights.h"

namespace qerolint {

QEROLINT_FUEL_PANEL_LIGHT_GAUGE(fuel_lowlvl_lh, lowlvl_left_lit, lowlvl_left_test, fuel_main_left_kg <= 160.0)

}  // namespace qerolint
