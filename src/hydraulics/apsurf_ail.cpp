// Autopilot aileron servo indicator.
#include "frame/gauge.h"
#include "hydraulics/surface_indicator.h"

namespace qerolint {
namespace {

#define PRIVATE_STATE(X) X(double, shown, 0.0)
QEROLINT_PRIVATE_STATE(PRIVATE_STATE)

QEROLINT_ELEMENT_NAMES(background, needle_aileron);
QEROLINT_GAUGE_ELEMENTS(apsurf_ail, background_image(),
                        meter_needle<shown, -40, 40, 90>(18, 30));

void update() { shown = autopilot_channel(read_token<0x67>(), read_token<0x310>()); }

constinit MouseArea areas[] = {surface_areas_open(), areas_close(), areas_end()};

}  // namespace

QEROLINT_GAUGE_WITH_STATE(apsurf_ail, on_update<update>, areas)

}  // namespace qerolint
