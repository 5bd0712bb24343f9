// Gauges that are a background picture and nothing else: up2_vibr,
// radios_hf, up3_light1 to up3_light3 and cvoicerec by design, the others
// until their systems are built (a gauge leaves this list when its own file
// lands).
#include "frame/gauge.h"

#define PICTURE_GAUGES(X) \
    X(testgauge2k) \
    X(toggle_pan_clock) \
    X(toggle_pan_gps) \
    X(toggle_pan_ap) \
    X(toggle_pan_gear) \
    X(toggle_pan_elec) \
    X(toggle_pan_elec2) \
    X(toggle_pan_up2) \
    X(toggle_pan_up22) \
    X(toggle_pan_up3) \
    X(toggle_pan_up32) \
    X(toggle_pan_ped) \
    X(toggle_pan_ped2) \
    X(toggle_pan_fuel) \
    X(toggle_pan_fuel2) \
    X(toggle_pan_fail) \
    X(sw_uplight) \
    X(panelnight) \
    X(up2_vibr) \
    X(radios_hf) \
    X(up3_light1) \
    X(up3_light2) \
    X(up3_light3) \
    X(cvoicerec) \
    X(failures) \
    X(panel_display) \
    X(panel_overview) \
    X(panload) \
    X(panelnight_w)

namespace qerolint {

MouseArea no_mouse_areas[2] = {areas_open(), areas_close()};

#define QEROLINT_PICTURE_GAUGE(name)                                                    \
    namespace picture_##name {                                                          \
    QEROLINT_ELEMENT_NAMES(background);                                                 \
    QEROLINT_GAUGE_ELEMENTS(name, background_image());                                  \
    }                                                                                   \
    QEROLINT_GAUGE_DESCRIPTOR(name, picture_##name::graphics,                           \
                              picture_##name::graphics_element_names, nullptr, no_mouse_areas) \
    void restore_##name() { restore_elements(picture_##name::graphics); }

PICTURE_GAUGES(QEROLINT_PICTURE_GAUGE)

}  // namespace qerolint
