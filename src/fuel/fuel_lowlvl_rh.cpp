// The right LOW LEVEL light: 160 kg or less in the main tank; press to test.
#include "fuel/fuel_panel_lights.h"

namespace qerolint {

QEROLINT_FUEL_PANEL_LIGHT_GAUGE(fuel_lowlvl_rh, lowlvl_right_lit, lowlvl_right_test, fuel_main_right_kg <= 160.0)

}  // namespace qerolint
