// The parking-brake lever: it asks the host to set or release its parking
// brake, as long as green or the red accumulator can hold the brakes.
#include "frame/gauge.h"
#include "hydraulics/hydraulics_state.h"
#include "hydraulics/landing_gauges.h"

namespace qerolint {
namespace {

QEROLINT_ELEMENT_NAMES(background, lever_set, lever_released);
QEROLINT_GAUGE_ELEMENTS(ParkBLev, background_image(), icon(0, 0, Initially::hidden), icon(0, 30));

void update() {
    const bool set = read_token<0x143>() > 0.0;
    show(graphics, lever_set, set);
    show(graphics, lever_released, !set);
}

int32_t QEROLINT_HOST_CALL pull_lever(const Point*, uint32_t) {
    if (hyd_green_press > 1400 || hyd_red_press > red_usable_above) send_key_event(0x100d8, 0);
    return 0;
}

constinit MouseArea areas[] = {
    areas_open(),
    hand_area(0, 0, 31, 60, pull_lever),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE(ParkBLev, on_update<update>, areas)

}  // namespace qerolint
