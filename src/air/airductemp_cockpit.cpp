// The cockpit duct temperature indicator, -70 to 150 C.
#include "air/air_state.h"
#include "air/temperature_indicator.h"
#include "frame/gauge.h"

namespace qerolint {
namespace {

#define PRIVATE_STATE(X) X(double, shown, -70.0)
QEROLINT_PRIVATE_STATE(PRIVATE_STATE)

QEROLINT_GAUGE_ELEMENTS_NAMED(airductemp_cockpit, temperature_indicator_element_names, background_image(),
                              needle(50, 50, (clamped_needle<shown, -70, 150>), duct_temp_scale));

void update() { shown = duct_temp_shown(cockpit_duct_temp_c); }

}  // namespace

QEROLINT_GAUGE_WITH_STATE(airductemp_cockpit, on_update<update>, no_mouse_areas)

}  // namespace qerolint
