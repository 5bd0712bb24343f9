// The VOR radio magnetic indicator: NAV1 and NAV2 station bearings over the
// heading card. A needle only points at a VOR, not at a localizer.
#include "flight/flight_state.h"
#include "flight/rmi.h"

namespace qerolint {
namespace {

QEROLINT_GAUGE_ELEMENTS_NAMED(vor, rmi_element_names,
                              QEROLINT_RMI_ELEMENTS(rmi_vor_card, rmi_vor_needle1, rmi_vor_needle2));

constexpr uint32_t localizer_or_glideslope = 0x80 | 0x40;

bool on_vor(TokenVar& flags) {
    read_token_var(flags);
    return token_flag_set(flags, localizer_or_glideslope) == 0;
}

void update() {
    follow_heading(rmi_vor_card);
    const bool nav1 = ac115_bus_powered == 1 && bus_radionav1_powered == 1 && on_vor(token_var<0x2E>);
    follow_bearing(rmi_vor_needle1, nav1, nav1 ? read_token<0x226>() : 0.0);
    const bool nav2 = ac115_bus_powered == 1 && bus_radionav2_powered == 1 && on_vor(token_var<0x37>);
    follow_bearing(rmi_vor_needle2, nav2, nav2 ? read_token<0x3B>() : 0.0);
}

}  // namespace

QEROLINT_GAUGE(vor, on_update<update>, no_mouse_areas)

}  // namespace qerolint
