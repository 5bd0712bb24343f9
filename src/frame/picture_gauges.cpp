// Gauges that are a background picture and nothing else: up2_vibr,
// radios_hf, up3_light1 to up3_light3 and cvoicerec by design, the others
// until their systems are built (a gauge leaves this list when its own file
// lands).
#include "frame/gauge.h"

#define PICTURE_GAUGES(X) \
    X(engstart) \
    X(aprdy) \
    X(ap) \
    X(apseul) \
    X(taxilights) \
    X(winheatflood) \
    X(navbeacon) \
    X(pitots) \
    X(deice_eng_lh) \
    X(deice_eng_rh) \
    X(deice_eng_light) \
    X(up2_sw) \
    X(landlights) \
    X(up2_vibr) \
    X(radios_hf) \
    X(airbleed_lh) \
    X(airbleed_rh) \
    X(pressu_cabinxs) \
    X(pressu_cabinctrl) \
    X(pressu_alti) \
    X(pressu_vsi) \
    X(aircondtemp_ctrl) \
    X(aircondtemp_sel) \
    X(radiocool) \
    X(up3_light1) \
    X(up3_light2) \
    X(up3_light3) \
    X(airductemp_cabin) \
    X(airductemp_cockpit) \
    X(aircondtemp_cabin) \
    X(aircondtemp_cockpit) \
    X(anticelead_dn) \
    X(anticelead_mid) \
    X(anticelead_up) \
    X(cvoicerec) \
    X(fdadi) \
    X(hsi) \
    X(fdsw) \
    X(fdtrim) \
    X(vor) \
    X(adf) \
    X(dmeinst) \
    X(epr1) \
    X(epr2) \
    X(eng_temp_left) \
    X(eng_temp_right) \
    X(eng_n2_left) \
    X(eng_n2_right) \
    X(eng_n1_left) \
    X(eng_n1_right) \
    X(oil_press) \
    X(oil_qtty_left) \
    X(oil_qtty_right) \
    X(oil_temp_left) \
    X(oil_temp_right) \
    X(oil_testsw_left) \
    X(oil_testsw_right) \
    X(tat) \
    X(aircondopen) \
    X(fdadimini) \
    X(hsimini) \
    X(warn_lhoilpress) \
    X(warn_rhoilpress) \
    X(warn_ice) \
    X(warn_cabinexcalt) \
    X(warn_lhengfire) \
    X(warn_rhengfire) \
    X(eng1_extinct) \
    X(eng2_extinct) \
    X(fdswide)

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
