// What the two radio magnetic indicators share: the heading card and the
// bearing needles.
#pragma once

#include "flight/flight_instruments.h"
#include "frame/numeric.h"

namespace qerolint {

QEROLINT_ELEMENT_NAMES_AS(rmi_element_names, rmi_background, rmi_card, rmi_needle_1, rmi_needle_2, rmi_glass);

// A needle's value is the bearing plus 270, or minus 90 once it stood at 90
// or more: the same direction both ways, so the needle scale maps a value
// and the value one turn on alike.
inline constexpr DialMark rmi_scale[] = {{-90.0, 0.0}, {630.0, 720.0}};

inline void follow_bearing(double& needle, bool receiving, double bearing) {
    if (!receiving) {
        needle = 0.0;
        return;
    }
    const double b = host_angle(bearing);
    needle = needle >= 90.0 ? b - 90.0 : b + 270.0;
}

inline void follow_heading(double& card) {
    if (ac26_bus_powered == 1 && tadg_on == 1) card = host_angle(read_token<0x54>());
}

template <double& Needle>
double QEROLINT_HOST_CALL rmi_needle_value(Element*) {
    return host_value(Needle, -90.0, 630.0);
}

#define QEROLINT_RMI_ELEMENTS(card, needle1, needle2)                                             \
    background_image(), sprite(90, 90, no_offset, no_offset, needle_at<card>),                  \
        needle(90, 90, rmi_needle_value<needle1>, rmi_scale),                                  \
        needle(90, 90, rmi_needle_value<needle2>, rmi_scale), icon(0, 0)

}  // namespace qerolint
