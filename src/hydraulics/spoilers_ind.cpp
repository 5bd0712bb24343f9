// The ground-spoiler indicator: amber while the ground spoilers are fully
// out, blue while they move and for a few frames after disarming.
#include "electrical/electrical_state.h"
#include "frame/gauge.h"
#include "hydraulics/hydraulics_state.h"
#include "hydraulics/landing_gauges.h"

namespace qerolint {
namespace {

QEROLINT_ELEMENT_NAMES(background, blue_light, amber_light);
QEROLINT_GAUGE_ELEMENTS(spoilers_ind, background_image(), icon(0, 0, Initially::hidden),
                        icon(0, 16, Initially::hidden));

constexpr double fully_out = 16000.0;

bool retracting(uint8_t count) { return count >= 3 && count <= 10; }

void update() {
    uint8_t& count = gnd_spoiler_ind_count;
    if (gnd_spoiler_state == 2) count = 1;
    if (retracting(count)) {
        --count;
    } else if (count == 2) {
        count = 0;
    }

    bool blue = false;
    bool amber = false;
    const double left = read_token<0x146>();
    if (count != 0 && bus_pp11_ess_powered && on_ground_flag(read_token<0x3c>())) {
        if (left <= airbrake_ext_threshold || left >= fully_out) {
            if (retracting(count)) {
                blue = true;
            } else if (count == 1 && left >= fully_out) {
                amber = true;
            } else {
                count = 0;
            }
        } else {
            blue = true;
        }
    }
    show(graphics, blue_light, blue);
    show(graphics, amber_light, amber);
}

}  // namespace

QEROLINT_GAUGE(spoilers_ind, on_update<update>, no_mouse_areas)

}  // namespace qerolint
