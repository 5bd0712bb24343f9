// The forward main door light and its request: on the ground the door is
// opened and closed through "forward_door_open", shared with the aircraft's
// other components; above 60 knots the request is dropped.
#include "electrical/electrical_state.h"
#include "frame/gauge.h"
#include "hydraulics/hydraulics_state.h"
#include "hydraulics/landing_gauges.h"

namespace qerolint {
namespace {

QEROLINT_ELEMENT_NAMES(background, light);
QEROLINT_GAUGE_ELEMENTS(DoorOpen, background_image(), icon(0, 0, Initially::hidden));

constexpr const char* door_var = "forward_door_open";

void update_door() {
    if (!on_ground_flag(read_token<0x3c>())) return;
    const double door = read_named_var(door_var);
    forward_door_open_read = door;
    if (fwd_door_request == 1) {
        if (door == 0.0) write_named_var(door_var, 1.0);
    } else if (door > 0.0) {
        write_named_var(door_var, 0.0);
    }
    if (read_token<0x3d>() > 60.0) fwd_door_request = 0;
}

void update() {
    update_door();
    const bool open = read_token<0x364>() > 0.1 || forward_door_open_read > 0.0;
    show(graphics, light, bus_pp11_ess_powered && open);
}

int32_t QEROLINT_HOST_CALL toggle_door(const Point*, uint32_t) {
    if (on_ground_flag(read_token<0x3c>())) fwd_door_request = fwd_door_request ? 0 : 1;
    return 0;
}

constinit MouseArea areas[] = {
    areas_open(),
    tooltip("open/close forward main door"),
    hand_area(0, 0, 15, 15, toggle_door),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE(DoorOpen, on_update<update>, areas)

}  // namespace qerolint
