// The cockpit temperature indicator, 0 to 40 C.
#include "air/air_state.h"
#include "air/temperature_indicator.h"
#include "frame/gauge.h"

namespace qerolint {
namespace {

#define PRIVATE_STATE(X) X(double, shown, 0.0)
QEROLINT_PRIVATE_STATE(PRIVATE_STATE)

QEROLINT_GAUGE_ELEMENTS_NAMED(aircondtemp_cockpit, temperature_indicator_element_names, background_image(),
                              needle(50, 50, (clamped_needle<shown, 0, 40>), compartment_temp_scale));

void update() { shown = compartment_temp_shown(cockpit_temp_c); }

}  // namespace

QEROLINT_GAUGE_WITH_STATE(aircondtemp_cockpit, on_update<update>, no_mouse_areas)

}  // namespace qerolint
