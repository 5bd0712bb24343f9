// The ADF radio magnetic indicator: ADF 1 and ADF 2 bearings over the
// heading card.
#include "flight/flight_state.h"
#include "flight/rmi.h"

namespace qerolint {
namespace {

QEROLINT_GAUGE_ELEMENTS_NAMED(adf, rmi_element_names,
                              QEROLINT_RMI_ELEMENTS(rmi_adf_card, rmi_adf_needle1, rmi_adf_needle2));

void update() {
    follow_heading(rmi_adf_card);
    const bool adf1 = ac115_bus_powered == 1 && bus_radionav1_powered == 1;
    follow_bearing(rmi_adf_needle1, adf1, adf1 ? read_token<0x27>() : 0.0);
    const bool adf2 = ac115_bus_powered == 1 && bus_radionav2_powered == 1;
    follow_bearing(rmi_adf_needle2, adf2, adf2 ? rad_to_deg(calculate("(A:ADF Radial:2,radians)")) : 0.0);
}

}  // namespace

QEROLINT_GAUGE(adf, on_update<update>, no_mouse_areas)

}  // namespace qerolint
