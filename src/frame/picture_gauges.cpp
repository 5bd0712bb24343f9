// Gauges that are a background picture and nothing else: up2_vibr,
// radios_hf, up3_light1 to up3_light3 and cvoicerec by design, the others
// until their systems are built (a gauge leaves this list when its own file
// lands).
#include "frame/gauge.h"

#define PICTURE_GAUGES(X) \
    X(hydrau_level) \
    X(hydrau_greenpress) \
    X(hydrau_bluepress) \
    X(hydrau_redpress) \
    X(hydrau_yellowpress) \
    X(hydrau_warnlights) \
    X(servos) \
    X(emerg_lev) \
    X(engstart) \
    X(aprdy) \
    X(ap) \
    X(apseul) \
    X(radios_sound) \
    X(radios_com1) \
    X(radios_com2) \
    X(radios_nav1) \
    X(radios_nav2) \
    X(radios_adf1) \
    X(radios_adf2) \
    X(toggle_radios2) \
    X(taxilights) \
    X(winheatflood) \
    X(navbeacon) \
    X(pitots) \
    X(deice_eng_lh) \
    X(deice_eng_rh) \
    X(deice_eng_light) \
    X(up2_sw) \
    X(callsigns) \
    X(landlights) \
    X(up2_vibr) \
    X(radios_hf) \
    X(radios_tsp) \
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
    X(gpws) \
    X(gpws_ind) \
    X(ias) \
    X(fdadi) \
    X(hsi) \
    X(fdsw) \
    X(fdtrim) \
    X(vmo) \
    X(alti_old) \
    X(vor) \
    X(adf) \
    X(vsi) \
    X(mach) \
    X(turn) \
    X(horiz_sec) \
    X(ralt) \
    X(surf_elev) \
    X(surf_ail) \
    X(surf_rud) \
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
    X(compass) \
    X(montre) \
    X(apsurf_rud) \
    X(apsurf_ail) \
    X(apsurf_elev) \
    X(aircondopen) \
    X(raltmini) \
    X(iasmini) \
    X(fdadimini) \
    X(hsimini) \
    X(warn_servo) \
    X(warn_hydlvl) \
    X(warn_lhoilpress) \
    X(warn_rhoilpress) \
    X(warn_ice) \
    X(warn_cabinexcalt) \
    X(warn_lhengfire) \
    X(warn_rhengfire) \
    X(setalt) \
    X(altalert) \
    X(eng1_extinct) \
    X(eng2_extinct) \
    X(fdswide) \
    X(acceler)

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
