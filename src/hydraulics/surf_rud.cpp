// Rudder position indicator.
#include "frame/gauge.h"
#include "hydraulics/surface_indicator.h"

namespace qerolint {
namespace {

// Each update scales host token 0x13c by 1.5625 into shown, which the needle draws: a reading of
// 16000 reaches the 25000 end of the dial. Without power, shown holds its last value.
#define PRIVATE_STATE(X) X(double, shown, 0.0)
QEROLINT_PRIVATE_STATE(PRIVATE_STATE)

QEROLINT_ELEMENT_NAMES(background, needle_rudder);
QEROLINT_GAUGE_ELEMENTS(surf_rud, background_image(),
                        meter_needle<shown, -25000, 25000, 120>(60, 60));

void update() { follow_surface(shown, read_token<0x13c>(), 1.5625); }

constinit MouseArea areas[] = {surface_areas_open(), areas_close(), areas_end()};

}  // namespace

QEROLINT_GAUGE_WITH_STATE(surf_rud, on_update<update>, areas)

}  // namespace qerolint
