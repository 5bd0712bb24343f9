#!/usr/bin/env python3
"""Writes resources/panel/panel.cfg: every gauge of the gauge table placed once,
on the windows the module switches, laid out in rows.

Run from the repository root after changing the window table below or the
gauge table; commit the result."""
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
TABLE = ROOT / "src/frame/gauge_table.def"
OUT = ROOT / "resources/panel/panel.cfg"

# (section title, ident, size, gauges in placing order). A gauge listed with
# (name, x, y, w, h) is placed there; a bare name is laid out in rows.
WINDOWS = [
    ("Main panel", "MAIN_PANEL", (1280, 1024), [
        ("panel_display", 0, 0, 1280, 10),
        # the window buttons along the bottom strip
        ("toggle_pan_tadg", 0, 944, 70, 70), ("toggle_pan_clock", 72, 944, 70, 70),
        ("toggle_pan_gps", 144, 932, 70, 82), ("toggle_pan_ap", 216, 944, 70, 70),
        ("toggle_pan_gear", 288, 944, 80, 70), ("toggle_pan_elec", 370, 944, 149, 70),
        ("toggle_pan_up2", 521, 944, 85, 70), ("toggle_pan_up3", 608, 944, 85, 70),
        ("toggle_pan_ped", 695, 905, 70, 109), ("toggle_pan_fuel", 767, 944, 70, 70),
        ("toggle_pan_fail", 839, 953, 70, 61),
        "testgauge2k",
        "ias", "fdadi", "hsi", "fdsw", "fdtrim", "vmo", "alti_old", "vor", "adf", "vsi", "mach", "turn",
        "horiz_sec", "ralt", "surf_elev", "surf_ail", "surf_rud", "airbrakes_ind", "airbrakes_warn",
        "spoilers_ind", "eng_rev", "dmeinst", "epr1", "epr2", "eng_temp_left", "eng_temp_right",
        "eng_n2_left", "eng_n2_right", "eng_n1_left", "eng_n1_right", "oil_press", "oil_qtty_left",
        "oil_qtty_right", "oil_temp_left", "oil_temp_right", "oil_testsw_left", "oil_testsw_right", "tat",
        "compass", "omi", "th_val", "gpws", "gpws_ind", "warn_stall", "warn_servo", "warn_hydlvl",
        "warn_lhoilpress", "warn_rhoilpress", "warn_lhfuelpress", "warn_rhfuelpress", "warn_lhfueltemp",
        "warn_rhfueltemp", "warn_ice", "warn_cabinexcalt", "warn_elec", "warn_fuellevel", "warn_lhengfire",
        "warn_rhengfire", "setalt", "altalert", "fdswide", "acceler",
        ("panelnight", 0, 10, 1279, 930),
    ]),
    ("Gear indicator panel", "10030", (400, 260), [
        "askidred", "ParkBind", "Gearh", "DoorOpen", "GndPlugDoor", "gearind", "aircondopen", "askidgreen",
        "flapsind"]),
    ("Clock", "10040", (256, 256), ["montre"]),
    ("Autopilot", "10045", (1705, 260), [
        "aprdy", "ap", "apseul", "apsurf_rud", "apsurf_ail", "apsurf_elev", ("panelnight_w", 0, 0, 1705, 260)]),
    ("Pedestal", "10050", (900, 760), [
        "toggle_pan_ped2", "engstart", "eng_throttles", "fuel_hp_left", "fuel_hp_right", "spdbrk", "spoilh",
        "ParkBLev", "testspoil", "flapsh", "radios_sound", "radios_com1", "radios_nav1", "radios_nav2",
        "radios_adf1", "toggle_radios2", "radios_hf", "radios_tsp", "cvoicerec", "eng1_extinct",
        "eng2_extinct"]),
    ("ADF2 and COM2", "10055", (300, 140), ["radios_com2", "radios_adf2"]),
    ("Upper2 panel", "10060", (900, 420), [
        "toggle_pan_up22", "taxilights", "winheatflood", "navbeacon", "pitots", "deice_eng_lh", "deice_eng_rh",
        "deice_eng_light", "up2_sw", "callsigns", "landlights", "up2_vibr", "anticelead_dn", "anticelead_mid",
        "anticelead_up"]),
    ("Upper3 panel", "10070", (900, 560), [
        "toggle_pan_up32", "airbleed_lh", "airbleed_rh", "pressu_cabinxs", "pressu_cabinctrl", "pressu_alti",
        "pressu_vsi", "aircondtemp_ctrl", "aircondtemp_sel", "fuel_heat", "radiocool", "up3_light1", "up3_light2",
        "up3_light3", "airductemp_cabin", "airductemp_cockpit", "aircondtemp_cabin", "aircondtemp_cockpit"]),
    ("GPS panel", "10080", (840, 240), ["raltmini", "iasmini", "fdadimini", "hsimini"]),
    ("TADG and panel lighting", "10090", (520, 140), ["sw_uplight", "commut_batt", "tadg_sw"]),
    ("Electrical panel", "10100", (1100, 720), [
        "toggle_pan_elec2", "elec_bus_bat", "elec_bus_gen", "elec_ac_sw", "elec_break_reset", "elec_breaker",
        "elec_dcvolt_sel", "elec_amp_batnorm", "elec_amp_batstby", "elec_amp_gen1", "elec_amp_gen2", "elec_volt_dc",
        "elec_volt_ac", "elec_alt_lh", "elec_alt_rh", "elec_ac_gndpwr", "elec_tr_sw_lh", "elec_tr_sw_rh",
        "elec_bus_tr", "elec_bus_alt", "elec_ac_altvoltsel", "elec_volt_alt", "elec_ampvolt_line1",
        "elec_ampvolt_line2", "elec_conv"]),
    ("Hydraulic panel", "10110", (900, 300), [
        "hydrau_level", "hydrau_greenpress", "hydrau_bluepress", "hydrau_redpress", "hydrau_yellowpress",
        "hydrau_warnlights", "hydrau_brakes"]),
    ("Servo controls panel", "10120", (760, 200), ["servos", "emerg_lev"]),
    ("Failures panel", "10140", (1179, 840), [("failures", 0, 0, 1179, 840)]),
    ("Battery switch panel", "10150", (140, 140), ["elec_mas_sw"]),
    ("Fuel panel", "10160", (900, 760), [
        "toggle_pan_fuel2", "fuel_bp_left", "fuel_bp_right", "fuel_panlight", "fuel_lowlvl_lh", "fuel_lowlvl_rh",
        "fuel_pumps_lh", "fuel_pumps_rh", "fuel_valves_lh", "fuel_valves_rh", "fuel_crossfeed", "fuel_press",
        "fuel_lowpress_lh", "fuel_lowpress_rh",
        "fuel_qtty_main_left", "fuel_qtty_main_right", "fuel_qtty_aux_left", "fuel_qtty_aux_right",
        "fuel_testsw_main_left", "fuel_testsw_main_right", "fuel_testsw_aux_left", "fuel_testsw_aux_right",
        "fffu_1", "fffu_2", "Reset_fu_1", "Reset_fu_2", "fuel_temp_left", "fuel_temp_right"]),
    ("Overview", "10510", (539, 450), [("panel_overview", 0, 0, 539, 450)]),
    ("Start choice", "10520", (539, 277), [("panload", 0, 0, 539, 277)]),
]

# Heights where the gauge's picture is not about as tall as it is wide.
HEIGHTS = {
    "toggle_pan_elec2": 136, "toggle_pan_up22": 70, "toggle_pan_up32": 108, "toggle_pan_ped2": 115,
    "toggle_pan_fuel2": 70, "sw_uplight": 130, "elec_bus_bat": 120, "elec_bus_gen": 160, "elec_bus_tr": 120,
    "elec_bus_alt": 140, "elec_break_reset": 60, "elec_breaker": 120, "fuel_panlight": 60, "servos": 180,
    "emerg_lev": 180, "engstart": 160, "eng_throttles": 200, "fffu_1": 120, "fffu_2": 120, "horiz_sec": 200,
    "aprdy": 120, "ap": 200, "apseul": 200, "radios_adf1": 80, "radios_adf2": 80, "radios_hf": 80,
    "radios_tsp": 80, "radios_sound": 80, "up2_sw": 120, "callsigns": 100, "landlights": 120,
    "airbleed_lh": 160, "airbleed_rh": 160, "pressu_cabinxs": 160, "pressu_cabinctrl": 160, "fuel_heat": 140,
    "radiocool": 120, "anticelead_dn": 110, "anticelead_mid": 110, "anticelead_up": 110, "montre": 256,
    "testgauge2k": 68, "vmo": 120, "fdswide": 60, "cvoicerec": 80, "testspoil": 60,
}


def gauge_table():
    gauges = {}
    pattern = re.compile(r"X\((\d+), (\w+), (\w+), (\d+)\)")
    for index, name, style, width in pattern.findall(TABLE.read_text()):
        string = {"suffixed": f"orvalden {name}_dl7w", "unsuffixed": f"orvalden {name}", "bare": name}[style]
        gauges[name] = (int(index), string, int(width))
    return gauges


def main():
    gauges = gauge_table()
    placed = []
    lines = ["// The cockpit of the aircraft, for the simulator's panel system: one window",
             "// section for each window the gauges open and close. Written by",
             "// tools/make_panel_cfg.py; every gauge of qerolint.gau is placed once.", "",
             "[Window Titles]"]
    for n, (title, *_rest) in enumerate(WINDOWS):
        lines.append(f"Window{n:02d}={title}")
    for n, (title, ident, (width, height), entries) in enumerate(WINDOWS):
        entry_lines = []
        bottom = right = 0
        x, y, row = 4, 14 if ident == "MAIN_PANEL" else 4, 0
        k = 0
        for entry in entries:
            if isinstance(entry, tuple):
                name, gx, gy, gw, gh = entry
            else:
                name = entry
                gw = gauges[name][2]
                gh = HEIGHTS.get(name, min(gw, 120))
                if x + gw > width and x > 4:
                    x, y, row = 4, y + row + 4, 0
                gx, gy = x, y
                x += gw + 4
                row = max(row, gh)
            entry_lines.append(f"gauge{k:02d}=qerolint!{gauges[name][1]}, {gx}, {gy}, {gw}, {gh}")
            if not isinstance(entry, tuple):
                bottom, right = max(bottom, gy + gh), max(right, gx + gw)
            placed.append(name)
            k += 1
        if ident == "MAIN_PANEL" and bottom > 900:
            sys.exit("make_panel_cfg: the main panel's instruments run into the window-button strip")
        # A window grows to hold what its rows lay out.
        width, height = max(width, right + 4), max(height, bottom + 4)
        lines += ["", f"[Window{n:02d}]", f"size_mm={width},{height}", f"ident={ident}",
                  "position=0" if ident == "MAIN_PANEL" else "position=4",
                  "visible=1" if ident == "MAIN_PANEL" else "visible=0"]
        if ident != "MAIN_PANEL":
            lines.append("zorder=1")
        lines += entry_lines
    missing = sorted(set(gauges) - set(placed), key=lambda g: gauges[g][0])
    twice = sorted({g for g in placed if placed.count(g) > 1})
    if missing or twice:
        sys.exit(f"make_panel_cfg: not placed: {missing}; placed twice: {twice}")
    lines += ["", "[Default View]", "X=0", "Y=0", "SIZE_X=8192", "SIZE_Y=2000", ""]
    OUT.parent.mkdir(parents=True, exist_ok=True)
    OUT.write_text("\n".join(lines))
    print(f"make_panel_cfg: {len(placed)} gauges on {len(WINDOWS)} windows in {OUT.relative_to(ROOT)}")


if __name__ == "__main__":
    main()
