// Autopilot rudder servo indicator.
#include "frame/gauge.h"
#include "hydraulics/surface_indicator.h"

namespace qerolint {
namespace {

#define PRIVATE_STATE(X) X(double, shown, 0.0)
QEROLINT_PRIVATE_STATE(PRIVATE_STATE)

QEROLINT_ELEMENT_NAMES(background, needle_rudder);
QEROLINT_GAUGE_ELEMENTS(apsurf_rud, background_image(),
                        meter_needle<shown, -45, 45, 90>(18, 30));

void update() { shown = autopilot_channel(read_token<0x67>(), read_token<0x312>()); }

constinit MouseArea areas[] = {surface_areas_open(), areas_close(), areas_end()};

}  // namespace

QEROLINT_GAUGE_WITH_STATE(apsurf_rud, on_update<update>, areas)

}  // namespace qerolint
