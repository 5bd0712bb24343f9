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
    X(hydrau_level) \
    X(hydrau_greenpress) \
    X(hydrau_bluepress) \
    X(hydrau_redpress) \
    X(hydrau_yellowpress) \
    X(hydrau_warnlights) \
    X(hydrau_brakes) \
    X(servos) \
    X(emerg_lev) \
    X(eng_throttles) \
    X(fuel_hp_left) \
    X(fuel_hp_right) \
    X(spdbrk) \
    X(spoilh) \
    X(fuel_bp_left) \
    X(fuel_bp_right) \
    X(ParkBLev) \
    X(testspoil) \
    X(aprdy) \
    X(ap) \
    X(apseul) \
    X(flapsh) \
    X(radios_sound) \
    X(radios_com1) \
    X(radios_com2) \
    X(radios_nav1) \
    X(radios_nav2) \
    X(radios_adf1) \
    X(radios_adf2) \
    X(toggle_radios2) \
    X(fuel_panlight) \
    X(fuel_lowlvl_lh) \
    X(fuel_lowlvl_rh) \
    X(fuel_pumps_lh) \
    X(fuel_pumps_rh) \
    X(fuel_valves_lh) \
    X(fuel_valves_rh) \
    X(fuel_crossfeed) \
    X(fuel_press) \
    X(fuel_lowpress_lh) \
    X(fuel_lowpress_rh) \
    X(askidred) \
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
    X(fuel_heat) \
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
    X(airbrakes_ind) \
    X(airbrakes_warn) \
    X(spoilers_ind) \
    X(eng_rev) \
    X(dmeinst) \
    X(fuel_qtty_main_left) \
    X(fuel_qtty_main_right) \
    X(fuel_qtty_aux_left) \
    X(fuel_qtty_aux_right) \
    X(fuel_testsw_main_left) \
    X(fuel_testsw_main_right) \
    X(fuel_testsw_aux_left) \
    X(fuel_testsw_aux_right) \
    X(fffu_1) \
    X(fffu_2) \
    X(Reset_fu_1) \
    X(Reset_fu_2) \
    X(fuel_temp_left) \
    X(fuel_temp_right) \
    X(compass) \
    X(flapsind) \
    X(th_val) \
    X(montre) \
    X(apsurf_rud) \
    X(apsurf_ail) \
    X(apsurf_elev) \
    X(ParkBind) \
    X(Gearh) \
    X(DoorOpen) \
    X(GndPlugDoor) \
    X(gearind) \
    X(aircondopen) \
    X(askidgreen) \
    X(raltmini) \
    X(iasmini) \
    X(fdadimini) \
    X(hsimini) \
    X(warn_servo) \
    X(warn_hydlvl) \
    X(warn_lhfuelpress) \
    X(warn_rhfuelpress) \
    X(warn_lhfueltemp) \
    X(warn_rhfueltemp) \
    X(warn_ice) \
    X(warn_cabinexcalt) \
    X(warn_fuellevel) \
    X(setalt) \
    X(altalert) \
    X(failures) \
    X(panel_display) \
    X(panel_overview) \
    X(panload) \
    X(fdswide) \
    X(panelnight_w) \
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
