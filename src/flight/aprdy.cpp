// The autopilot engage lever with its READY lamp. Its callback decides
// whether the autopilot is available: power, gyro inverter, hydraulics and
// the lever at ENGAGE.
#include "electrical/electrical_state.h"
#include "hydraulics/hydraulics_state.h"
#include "flight/ap_host.h"
#include "flight/ap_panel.h"
#include "frame/frame_state.h"

namespace qerolint {
namespace {

QEROLINT_ELEMENT_NAMES( background, labels, ready_lamp, lever_engage, lever_off );

QEROLINT_GAUGE_ELEMENTS(aprdy, background_image(), icon(0, 0, Initially::hidden), icon(150, 20, Initially::hidden),
                        icon(40, 10, Initially::hidden), icon(40, 40));

enum : uint8_t { lever_at_off = 0, lever_at_engage = 1 };

constexpr uint16_t pressure_for_autopilot = 1400;

void update() {
    // READY answers the host's state of this frame, whatever the gauge order.
    read_token<0x67>();
    const bool engaged = ap_engage_switch == lever_at_engage;
    ap_available = bus_pp42_powered == 1 && ac26_bus_powered == 1 && tadg_on == 1 &&
                   (hyd_green_press > pressure_for_autopilot || hyd_blue_press > pressure_for_autopilot) && engaged;
    show(graphics, lever_engage, engaged);
    show(graphics, lever_off, !engaged);
    show(graphics, ready_lamp, engaged && ap_available && host_ap_off());
    show(graphics, labels, panel_night_lit != 0);
}

// Moved to OFF with the host autopilot engaged, it disengages it and every
// host mode.
int32_t QEROLINT_HOST_CALL move_lever(const Point*, uint32_t) {
    read_token<0x67>();
    sound_play(snd_click, 0);
    if (ap_engage_switch == lever_at_engage) {
        if (host_ap_on()) {
            send_key(host_ap_disengage);
            disengage_host_modes();
            send_key(host_lever_off_last);
        }
        ap_engage_switch = lever_at_off;
    } else {
        ap_engage_switch = lever_at_engage;
    }
    return 0;
}

constinit MouseArea areas[] = {areas_open(), hand_area(30, 0, 80, 80, move_lever), areas_close(), areas_end()};

}  // namespace

QEROLINT_GAUGE(aprdy, on_update<update>, areas)

}  // namespace qerolint
