// The altitude alert: the amber lamp lights steadily while the aircraft
// approaches the selected altitude and flashes when it departs from it.
#include "electrical/electrical_state.h"
#include "flight/instrument_helpers.h"
#include "frame/gauge.h"
#include "warnings/warnings_state.h"

namespace qerolint {
namespace {

QEROLINT_ELEMENT_NAMES(background, lamp);
QEROLINT_GAUGE_ELEMENTS(altalert, background_image(), icon(1, 1, Initially::hidden));

enum : uint8_t { alert_off = 0, alert_approaching = 1, alert_deviating = 2 };

void alert_clear() {
    alt_alert_state = alert_off;
    alt_alert_flashing = 0;
}

// Bands around the target t, in the direction of travel (`ahead` is +1
// climbing, -1 descending): approaching from 1000 ft short to 150 ft short,
// deviating from 500 ft to 1000 ft beyond.
void evaluate(double altitude, double target, int ahead) {
    const double short_by = (target - altitude) * ahead;   // positive before the target
    if (short_by > 150 && short_by < 1000) {
        if (alt_alert_state == alert_off) alt_alert_state = alert_approaching;
    } else if (short_by < -500 && short_by > -1000) {
        alt_alert_state = alert_deviating;
    } else {
        alert_clear();
    }
}

bool lamp_lit(double tick) {
    if (!bus_pp11_ess_powered) return false;
    if (alt_alert_state == alert_approaching) return true;
    if (alt_alert_state != alert_deviating) return false;
    // 4 ticks on, 4 ticks off.
    if (!alt_alert_flashing) {
        alt_alert_flashing = 1;
        alt_alert_flash_tick = truncate_to<uint32_t>(tick);
    }
    const double start = alt_alert_flash_tick;
    if (!(tick < start + 8.0)) alt_alert_flash_tick = truncate_to<uint32_t>(tick);
    return tick < static_cast<double>(alt_alert_flash_tick) + 4.0;
}

void update() {
    // Only with the gear up and locked and the generators bus alive.
    if (read_token<0x14c>() != 0.0 || !bus_dcgen_powered) {
        alert_clear();
        show(graphics, lamp, false);
        return;
    }
    const double vertical_speed = read_token<0x41>();
    const double altitude = read_token<0x4a>();
    const double target = static_cast<double>(alt_preselect_ft);
    if (vertical_speed > 0) {
        evaluate(altitude, target, +1);
    } else if (vertical_speed < 0) {
        evaluate(altitude, target, -1);
    }
    show(graphics, lamp, lamp_lit(read_token<0x1>()));
}

}  // namespace

QEROLINT_GAUGE(altalert, on_update<update>, no_mouse_areas)

}  // namespace qerolint
