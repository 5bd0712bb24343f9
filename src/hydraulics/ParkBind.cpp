// The parking-brake light, which also calls the airport stairs: a ground
// service other aircraft components see through "airport_stairs_available".
#include "electrical/electrical_state.h"
#include "frame/gauge.h"
#include "hydraulics/hydraulics_state.h"
#include "hydraulics/landing_gauges.h"

namespace qerolint {
namespace {

#define PRIVATE_STATE(X) X(double, stairs_last_read, 0.0)
QEROLINT_PRIVATE_STATE(PRIVATE_STATE)

QEROLINT_ELEMENT_NAMES(background, light);
QEROLINT_GAUGE_ELEMENTS(ParkBind, background_image(), icon(0, 0, Initially::hidden));

constexpr const char* stairs_var = "airport_stairs_available";

// Stairs come only to a parked aircraft that may take ground power; any
// other state sends them away and drops the request.
void update_stairs(bool on_ground, double parking) {
    if (!(read_token<0x266>() <= 2.0 || on_ground)) return;
    const double stairs = read_named_var(stairs_var);
    stairs_last_read = stairs;
    if (stairs_request == 1) {
        if (extpwr_allowed == 1 && on_ground && parking > 0.0) {
            if (stairs == 0.0) write_named_var(stairs_var, 1.0);
            return;
        }
        stairs_request = 0;
    }
    if (stairs > 0.0) write_named_var(stairs_var, 0.0);
}

void update() {
    const bool on_ground = on_ground_flag(read_token<0x3c>());
    const double parking = read_token<0x143>();
    show(graphics, light, parking > 0.0 && bus_pp11_ess_powered == 1);
    update_stairs(on_ground, parking);
}

int32_t QEROLINT_HOST_CALL call_stairs(const Point*, uint32_t) {
    if (on_ground_flag(read_token<0x3c>())) stairs_request = stairs_request ? 0 : 1;
    return 0;
}

constinit MouseArea areas[] = {
    areas_open(),
    tooltip("display/hide airport stairs"),
    hand_area(0, 0, 15, 15, call_stairs),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE_WITH_STATE(ParkBind, on_update<update>, areas)

}  // namespace qerolint
