// The total air temperature indicator, with its night needle and overlay.
#include "electrical/electrical_state.h"
#include "engines/engine_gauges.h"
#include "frame/frame_state.h"
#include "host/panel_host.h"

namespace qerolint {
namespace {

#define PRIVATE_STATE(X) X(double, tat_shown, 0.0)
QEROLINT_PRIVATE_STATE(PRIVATE_STATE)

QEROLINT_ELEMENT_NAMES(background, needle, night_overlay, night_needle);
QEROLINT_GAUGE_ELEMENTS(tat, background_image(),
                        meter_needle<tat_shown, -70, 50, 270>(90, 60),
                        icon(0, 0, Initially::hidden),
                        meter_needle<tat_shown, -70, 50, 270>(90, 60));

// A slow needle: it creeps toward the reading and settles on it within a
// degree. Unpowered it creeps back to 0.
void update() {
    const double target = bus_pp11_ess_powered ? limited(read_token<0x15e>() * 256.0, -70.0, 50.0) : 0.0;
    if (tat_shown >= target - 1.0 && tat_shown <= target + 1.0) {
        tat_shown = target;
    } else if (tat_shown < target) {
        tat_shown += 0.05;
    } else {
        tat_shown -= 0.05;
    }
    show(graphics, night_overlay, panel_night_lit == 1);
    show(graphics, night_needle, panel_night_lit == 1);
}

}  // namespace

QEROLINT_GAUGE_WITH_STATE(tat, on_update<update>, no_mouse_areas)

}  // namespace qerolint
