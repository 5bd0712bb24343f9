// The ground-power socket light; a click plugs or unplugs the ground power
// unit, which the DC network then connects when it may.
#include "electrical/electrical_state.h"
#include "frame/gauge.h"

namespace qerolint {
namespace {

QEROLINT_ELEMENT_NAMES(background, light);
QEROLINT_GAUGE_ELEMENTS(GndPlugDoor, background_image(), icon(0, 0, Initially::hidden));

void update() { show(graphics, light, extpwr_connected == 1 && bus_pp11_ess_powered == 1); }

int32_t QEROLINT_HOST_CALL toggle_plug(const Point*, uint32_t) {
    extpwr_requested = extpwr_requested ? 0 : 1;
    return 0;
}

constinit MouseArea areas[] = {
    areas_open(),
    tooltip("connect/disconnect groundpowerunit"),
    hand_area(0, 0, 15, 15, toggle_plug),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE(GndPlugDoor, on_update<update>, areas)

}  // namespace qerolint
