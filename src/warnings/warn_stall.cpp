// The stall warning lamp and its klaxon, from the angle-of-attack sensor.
#include <cmath>

#include "air/air_state.h"
#include "electrical/electrical_state.h"
#include "frame/gauge.h"
#include "frame/numeric.h"
#include "sound/looped_sound.h"
#include "warnings/warnings_state.h"

namespace qerolint {
namespace {

#define PRIVATE_STATE(X) X(uint8_t, klaxon_looping, 0)
QEROLINT_PRIVATE_STATE(PRIVATE_STATE)

QEROLINT_ELEMENT_NAMES( background, lamp );
QEROLINT_GAUGE_ELEMENTS(warn_stall, background_image(), icon(10, 10, Initially::hidden));

// The sensor's raw reading lies on a straight line: 11111 is 28 degrees and
// 32767 is 0. A reading outside the unsigned 32-bit range is taken at the
// nearer end of it, so it stays on the same side of the line; a NaN keeps
// the last angle.
void refresh_angle_of_attack() {
    const bool refreshed = aoa_probe_test == 1 || read_token<0x15e>() * 256 > -5;
    if (!refreshed) return;
    const double raw = read_token<0x15d>();
    if (std::isnan(raw)) return;
    const uint32_t r = truncate_to<uint32_t>(raw);
    stall_aoa_deg = static_cast<float>(interpolate(r, 11111, 32767, 28, 0));
}

bool stall_warning_holds() {
    if (!bus_pp31_powered) return false;
    if (read_token<0x43>() == 1.0) return true;
    const double limit_deg = read_token<0x38b>() >= 15 ? 17.3 : 19.3;
    return stall_aoa_deg > limit_deg;
}

void update() {
    refresh_angle_of_attack();
    stall_warning = stall_warning_holds() ? 1 : 0;
    loop_while(snd_klaxoncont, stall_warning != 0, klaxon_looping);
    show(graphics, lamp, stall_warning != 0);
}

void stop_klaxon() { loop_while(snd_klaxoncont, false, klaxon_looping); }

}  // namespace

QEROLINT_GAUGE_WITH_STATE(warn_stall, (on_update_and_kill<update, stop_klaxon>), no_mouse_areas)

}  // namespace qerolint
