#!/usr/bin/env python3
"""Writes resources/panel/panel.cfg and resources/panel/backgrounds.txt: the
cockpit laid out as the aircraft's panels, every gauge of the gauge table
placed once at its natural size (the table's width, the height its background
bitmap's aspect gives), and for each window the drawing list of its background
(plate, section frames and titles, legends, mimic lines) that
tools/panel/make_backgrounds.cpp paints.

Run from anywhere after changing the layout below, the gauge table or the
artwork's sizes; commit both outputs, then rebuild the `panel_backgrounds`
target."""
import math
import re
import struct
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
TABLE = ROOT / "src/frame/gauge_table.def"
ART_TABLE = ROOT / "tools/artwork/table"
BITMAPS = ROOT / "resources/bitmaps"
OUT = ROOT / "resources/panel/panel.cfg"
DRAWING = ROOT / "resources/panel/backgrounds.txt"

# Night-lighting overlays lie over the instruments they light; nothing else overlaps.
OVERLAYS = {"panelnight", "panelnight_w", "fuel_panlight"}
MARGIN = 12        # window edge to the nearest section frame
TITLE = 18         # a section's title band above its gauges
PAD = 8            # a section frame's distance from its gauges

# The buttons that close the window they sit on.
CLOSERS = {"toggle_pan_elec2", "toggle_pan_up22", "toggle_pan_up32", "toggle_pan_ped2", "toggle_pan_fuel2"}

# Warning lights whose whole picture the module hides while they are out: their
# unlit face is painted on the window background under the box, so a dark
# light reads as a lamp, not a hole in the panel.
UNLIT_FACES = {"warn_lhfuelpress", "warn_rhfuelpress", "warn_lhfueltemp", "warn_rhfueltemp", "warn_ice",
               "warn_cabinexcalt", "warn_elec", "warn_fuellevel", "warn_lhengfire", "warn_rhengfire",
               "warn_lhoilpress", "warn_rhoilpress"}

# Mimic line colours (the style guide's palette).
COLOURS = {
    "dc": (236, 236, 228), "ac": (236, 236, 228), "fuel": (236, 236, 228), "air": (170, 190, 205),
    "green": (40, 170, 70), "blue": (50, 120, 230), "red": (210, 50, 40), "yellow": (230, 200, 40),
}


def gauge_table():
    gauges = {}
    pattern = re.compile(r"X\((\d+), (\w+), (\w+), (\d+)\)")
    for index, name, style, width in pattern.findall(TABLE.read_text()):
        string = {"suffixed": f"orvalden {name}_dl7w", "unsuffixed": f"orvalden {name}", "bare": name}[style]
        gauges[name] = (int(index), string, int(width))
    return gauges


def lamp_rows():
    """Each gauge's first lamp row with a legend in the art table: (colour, text)."""
    lamps = {}
    row = re.compile(r'^(\w+)\s+\w+\s+lamp\s+(\w+)\s+"([^"]+)"', re.M)
    for path in sorted(ART_TABLE.glob("*.art")):
        for gauge, colour, text in row.findall(path.read_text()):
            lamps.setdefault(gauge, (colour, text))
    missing = sorted(UNLIT_FACES - lamps.keys())
    if missing:
        sys.exit(f"make_panel_cfg: no lamp row with a legend in {ART_TABLE.relative_to(ROOT)} for {missing}")
    return lamps


def bitmap_size(path):
    data = path.read_bytes()
    if data[:2] != b"BM" or len(data) < 26:
        sys.exit(f"make_panel_cfg: {path} is not a BMP file")
    width, height = struct.unpack("<ii", data[18:26])
    return width, abs(height)


def natural_sizes(gauges):
    """Width from the table, height from the background's aspect, rounded."""
    sizes = {}
    for name, (index, _string, width) in gauges.items():
        bw, bh = bitmap_size(BITMAPS / f"{(index + 1) * 256}.bmp")
        sizes[name] = (width, max(1, round(width * bh / bw)))
    return sizes


def text_box(x, y, align, text):
    """A legend's rough extent: B612 Bold at 9 px is about 6.4 px a letter."""
    width = 6.4 * len(text)
    left = {"l": x, "r": x - width, "c": x - width / 2}[align]
    return [left, y - 6, width, 12]


class Window:
    def __init__(self, title, ident, file):
        self.title, self.ident, self.file = title, ident, file
        self.boxes = {}           # name -> [x, y, w, h], in placing order
        self.sections, self.legends, self.lines = [], [], []
        self.legend_boxes = {}        # name -> the rough extents of its engraved legends
        self.bands, self.keys = [], []   # darker plates (the glareshield); frames of push areas
        self.size = None

    # ---- placing
    def put(self, name, x, y):
        if name in self.boxes:
            sys.exit(f"make_panel_cfg: {name} placed twice on {self.title}")
        w, h = SIZE[name]
        self.boxes[name] = [round(x), round(y), w, h]
        if name.startswith("toggle_pan_"):   # window buttons are bare push areas
            self.key(name)
        if name in CLOSERS:
            self.legend(name, "CLOSE", "on")
        return self.boxes[name]

    def row(self, names, x, y, gap=10, align="top"):
        """Left to right from (x, y); align 'middle' centres each on the tallest."""
        tallest = max(SIZE[n][1] for n in names)
        for name in names:
            w, h = SIZE[name]
            self.put(name, x, y + (tallest - h) / 2 if align == "middle" else y)
            x += w + gap
        return x - gap

    def col(self, names, x, y, gap=10, width=None):
        """Top to bottom from (x, y), each centred in `width` when given."""
        for name in names:
            w, h = SIZE[name]
            self.put(name, x + ((width - w) / 2 if width else 0), y)
            y += h + gap
        return y - gap

    def panel(self, name, x, y, title):
        """One instrument on its own titled plate."""
        self.put(name, x, y)
        self.section(title, [name])

    def right(self, name, gap=10):
        x, _y, w, _h = self.boxes[name]
        return x + w + gap

    def below(self, name, gap=10):
        _x, y, _w, h = self.boxes[name]
        return y + h + gap

    # ---- background drawing
    def section(self, title, names, pad=PAD):
        boxes = [self.boxes[n] for n in names] + [b for n in names for b in self.legend_boxes.get(n, [])]
        x0, y0 = min(b[0] for b in boxes) - pad, min(b[1] for b in boxes) - pad - (TITLE if title else 0)
        x1, y1 = max(b[0] + b[2] for b in boxes) + pad, max(b[1] + b[3] for b in boxes) + pad
        self.sections.append((x0, y0, x1 - x0, y1 - y0, title))

    def key(self, name):
        """A frame on the plate round a gauge that is only a push area."""
        x, y, bw, bh = self.boxes[name]
        self.keys.append((x - 3, y - 3, bw + 6, bh + 6))

    def legend(self, name, text, side="right"):
        """Engraved beside a gauge too small to carry its own legend."""
        x, y, w, h = self.boxes[name]
        spots = {"right": (x + w + 4, y + h / 2, "l"), "left": (x - 4, y + h / 2, "r"), "on": (x + w / 2, y + h / 2, "c"),
                 "above": (x + w / 2, y - 6, "c"), "below": (x + w / 2, y + h + 8, "c")}
        self.legends.append((*spots[side], text))
        self.legend_boxes.setdefault(name, []).append(text_box(*spots[side], text))

    def label(self, x, y, text, align="c"):
        self.legends.append((x, y, align, text))

    def anchor(self, point):
        """('name', side[, fraction]) on a gauge's edge, or a plain (x, y)."""
        if isinstance(point[0], (int, float)):
            return point[0], point[1], None
        name, side, *rest = point
        f = rest[0] if rest else 0.5
        x, y, w, h = self.boxes[name]
        return {"t": (x + w * f, y), "b": (x + w * f, y + h), "l": (x, y + h * f), "r": (x + w, y + h * f)}[side] + (side,)

    def line(self, kind, *points):
        """A mimic line through the points; between two points it runs square:
        leaving a top or bottom edge vertically, a side edge horizontally."""
        path = []
        for a, b in zip(points, points[1:]):
            (ax, ay, aside), (bx, by, bside) = self.anchor(a), self.anchor(b)
            # edges of boxes of a row or column meet straight, not with a jog
            if aside in ("l", "r") and bside in ("l", "r") and abs(ay - by) < 10:
                by = ay
            if aside in ("t", "b") and bside in ("t", "b") and abs(ax - bx) < 10:
                bx = ax
            if not path:
                path.append((ax, ay))
            if ax != bx and ay != by:
                if aside in ("l", "r"):
                    mid = (ax + bx) / 2
                    path += [(mid, ay), (mid, by)]
                else:
                    mid = (ay + by) / 2
                    path += [(ax, mid), (bx, mid)]
            path.append((bx, by))
        self.lines.append((kind, path))

    def fit(self, min_size=(0, 0)):
        """The window as large as its sections and gauges, plus the margin."""
        extents = [(b[0], b[1], b[0] + b[2], b[1] + b[3]) for n, b in self.boxes.items() if n not in OVERLAYS]
        extents += [(s[0], s[1], s[0] + s[2], s[1] + s[3]) for s in self.sections]
        for legend in self.legends:
            x, y, bw, bh = text_box(*legend)
            extents.append((x, y, x + bw, y + bh))
        x1 = max(e[2] for e in extents) + MARGIN
        y1 = max(e[3] for e in extents) + MARGIN
        for n in OVERLAYS & self.boxes.keys():
            x1, y1 = max(x1, self.boxes[n][0] + self.boxes[n][2]), max(y1, self.boxes[n][1] + self.boxes[n][3])
        self.size = (max(math.ceil(x1), min_size[0]), max(math.ceil(y1), min_size[1]))


# --------------------------------------------------------------------- the main panel
# The aspect of a 16:10 screen: scaled to the screen's width it shows whole
# from 4:3 to 16:10. Glareshield along the top under its lighting overlay; the
# captain's basic T left with the standby horizon beside it; the engine stack
# in the centre, fuel flow and flight-control positions right; the window
# buttons along the bottom edge.
MAIN_SIZE = (1712, 1070)


def main_panel():
    w = Window("Main panel", "MAIN_PANEL", "main_panel.bmp")
    gx = (MAIN_SIZE[0] - SIZE["panelnight"][0]) // 2
    w.put("panel_display", gx, 0)
    w.put("panelnight", gx, 15)       # overlay: the glareshield lit at night
    w.bands.append((0, 15, MAIN_SIZE[0], SIZE["panelnight"][1]))
    # glareshield: flight director, the warning lights, marker lamps, thrust readouts, standby compass
    gy = 50
    w.row(["fdsw", "fdtrim"], gx + 24, gy, align="middle")
    w.section("FLIGHT DIR", ["fdsw", "fdtrim"])
    lamps = [["warn_lhengfire", "warn_rhengfire", "warn_stall", "warn_elec", "warn_servo", "warn_hydlvl"],
             ["warn_lhoilpress", "warn_rhoilpress", "warn_lhfuelpress", "warn_rhfuelpress", "warn_lhfueltemp",
              "warn_rhfueltemp"],
             ["warn_fuellevel", "warn_ice", "warn_cabinexcalt"]]
    lx = gx + 236
    for r, names in enumerate(lamps):
        for c, name in enumerate(names):
            lw, lh = SIZE[name]
            w.put(name, lx + c * 92 + (88 - lw) / 2, gy - 6 + r * 46 + (44 - lh) / 2)
    w.section("MASTER WARNING", sum(lamps, []))
    w.panel("omi", lx + 570, gy + 6, "MARKER")
    w.col(["th_val", "eng_rev"], lx + 680, gy - 4, gap=12, width=150)
    w.section("THRUST", ["th_val", "eng_rev"])
    w.put("compass", lx + 870, gy - 12)

    # the captain's basic T, with the instruments around it
    top, second, third = 200, 424, 648
    w.put("mach", 12, top + 40)
    w.put("ias", 145, top)
    w.put("vmo", 145 - 22, top + 8)
    w.legend("vmo", "VMO", "below")
    w.put("fdadi", 372, top + 8)
    w.put("alti_old", 592, top + 6)
    w.put("acceler", 23, second + 20)
    w.put("vor", 157, second)
    w.put("hsi", 361, second)
    w.put("vsi", 598, second)
    w.put("testgauge2k", 56, third + 20)
    w.put("gpws", 20, third + 120)
    w.put("gpws_ind", 45, third + 200)
    w.legend("gpws", "GPWS", "above")
    w.put("adf", 157, third)
    w.put("turn", 376, third)
    w.put("tat", 598, third + 15)
    # standby horizon, radio altimeter and DME between the T and the engines
    w.put("horiz_sec", 796, top)
    w.put("ralt", 861, second + 116)
    w.put("dmeinst", 898, third + 124)
    w.section("", ["mach", "ias", "fdadi", "alti_old", "vor", "hsi", "vsi", "adf", "turn", "acceler", "tat",
                   "testgauge2k", "gpws_ind", "horiz_sec", "ralt", "dmeinst"])

    # engine stack: the left engine left of the right one, row by row
    ex = 1152
    rows = [("epr1", "epr2", "EPR"), ("eng_n1_left", "eng_n1_right", "N1"),
            ("eng_temp_left", "eng_temp_right", "EGT"), ("eng_n2_left", "eng_n2_right", "N2"),
            ("oil_temp_left", "oil_temp_right", "OIL T"), ("oil_qtty_left", "oil_qtty_right", "OIL Q")]
    y = top
    for left, right, label in rows:
        w.put(left, ex, y)
        w.put(right, ex + 138, y)
        w.label(ex + 124, y + SIZE[left][1] / 2, label)
        y += SIZE[left][1] + 8
    w.put("oil_testsw_left", ex + 4, y + 30)
    w.put("oil_press", ex + 69, y)
    w.put("oil_testsw_right", ex + 216, y + 30)
    w.section("ENGINES", ["epr1", "epr2", "oil_qtty_left", "oil_qtty_right", "oil_press", "oil_testsw_left"])
    fx = ex + 298     # its plate clear of the engines' plate
    w.put("fffu_1", fx, top)
    w.put("fffu_2", fx, top + 237)
    w.put("Reset_fu_1", fx - 32, top + 180)
    w.put("Reset_fu_2", fx - 32, top + 417)
    w.section("FUEL FLOW / USED", ["fffu_1", "fffu_2", "Reset_fu_1"])
    # flight-control positions and spoilers, below the fuel flow
    cy, cx = top + 510, fx - 10
    w.row(["surf_elev", "surf_ail"], cx, cy, gap=6)
    w.put("surf_rud", cx, cy + 134)
    w.put("airbrakes_ind", cx + 127, cy + 140)
    w.put("spoilers_ind", cx + 127, cy + 204)
    w.put("airbrakes_warn", cx + 170, cy + 212)
    w.section("FLIGHT CONTROLS", ["surf_elev", "surf_ail", "surf_rud", "airbrakes_ind", "airbrakes_warn"])

    # window buttons along the bottom edge, each with its panel's name
    buttons = [("toggle_pan_tadg", "TADG"), ("toggle_pan_clock", "CLOCK"), ("toggle_pan_gps", "GPS"),
               ("toggle_pan_ap", "AUTOPILOT"), ("toggle_pan_gear", "GEAR"), ("toggle_pan_elec", "ELEC / HYD"),
               ("toggle_pan_up2", "LIGHTS"), ("toggle_pan_up3", "AIR"), ("toggle_pan_fuel", "FUEL"),
               ("toggle_pan_fail", "FAILURES"), ("toggle_pan_ped", "PEDESTAL")]
    x, bottom = 40, MAIN_SIZE[1] - 30
    for name, label in buttons:
        bw, bh = SIZE[name]
        w.put(name, x, bottom - bh)
        w.label(x + bw / 2, bottom - bh / 2, label)   # on the key: the button itself draws nothing
        x += bw + 14
    w.fit(MAIN_SIZE)
    if w.size != MAIN_SIZE:
        sys.exit(f"make_panel_cfg: the main panel grew to {w.size}")
    return w


# --------------------------------------------------------------------- the other windows
def gear():
    w = Window("Gear, brakes and flaps", "10030", "gear.bmp")
    y = MARGIN + PAD + TITLE
    w.put("gearind", 20, y)
    w.put("Gearh", 210, y + 16)
    w.legend("Gearh", "GEAR")
    w.section("LANDING GEAR", ["gearind", "Gearh"], pad=PAD + 4)
    w.col(["DoorOpen", "GndPlugDoor", "aircondopen"], 282, y + 10, gap=14)
    for name, text in [("DoorOpen", "DOOR OPEN"), ("GndPlugDoor", "GND PLUG DOOR"), ("aircondopen", "AIR COND DOOR")]:
        w.legend(name, text)
    w.section("DOORS", ["DoorOpen", "GndPlugDoor", "aircondopen"])
    y2 = y + 150
    w.put("askidred", 20, y2)
    w.put("askidgreen", 95, y2 + 4)
    w.legend("askidgreen", "ANTI-SKID")
    w.put("ParkBind", 95, y2 + 30)
    w.legend("ParkBind", "PARK BRAKE")
    w.section("BRAKES", ["askidred", "askidgreen", "ParkBind"], pad=PAD + 4)
    w.panel("flapsind", 260, y2 - 10, "FLAPS")
    w.fit()
    return w


def autopilot():
    # The glareshield: its lighting overlay spans the whole strip.
    w = Window("Autopilot and flight director", "10045", "autopilot.bmp")
    w.put("panelnight_w", 0, 0)
    y = 28
    w.put("fdswide", 110, 10)
    w.section("", ["fdswide"], pad=4)
    w.put("aprdy", 330, y + 24)
    w.section("AP READY", ["aprdy"], pad=4)
    w.row(["ap", "apseul"], 620, y, gap=20)
    w.section("AUTOPILOT", ["ap", "apseul"], pad=4)
    w.row(["apsurf_elev", "apsurf_ail", "apsurf_rud"], 1110, y + 30, gap=16)
    w.section("AP TRIM", ["apsurf_elev", "apsurf_ail", "apsurf_rud"], pad=PAD + 6)
    w.put("setalt", 1370, y + 34)
    w.put("altalert", 1570, y + 52)
    w.legend("altalert", "ALERT", "below")
    w.section("ALTITUDE SELECT", ["setalt", "altalert"], pad=PAD + 10)
    w.fit()
    return w


def pedestal():
    w = Window("Pedestal", "10050", "pedestal.bmp")
    y = MARGIN + PAD + TITLE
    # speed brake and spoilers left of the throttles, flaps and parking brake right
    w.put("spdbrk", 30, y + 40)
    w.put("spoilh", 96, y + 60)
    w.put("testspoil", 24, y + 200)
    w.section("SPEED BRAKE", ["spdbrk", "spoilh", "testspoil"])
    tx = 200
    w.put("fuel_hp_left", tx, y + 80)
    w.put("eng_throttles", tx + 72, y)
    w.put("fuel_hp_right", tx + 192, y + 80)
    w.label(tx + 31, y + 70, "HP 1")
    w.label(tx + 223, y + 70, "HP 2")
    w.section("THROTTLES / HP COCKS", ["fuel_hp_left", "eng_throttles", "fuel_hp_right"])
    w.put("flapsh", 500, y + 40)
    w.put("ParkBLev", 600, y + 70)
    w.legend("ParkBLev", "PARK", "below")
    w.section("FLAPS / PARK BRAKE", ["flapsh", "ParkBLev"], pad=PAD + 6)
    w.panel("engstart", 690, y, "ENGINE START")
    w.row(["eng1_extinct", "eng2_extinct"], 690, y + 190, gap=10)
    w.section("FIRE", ["eng1_extinct", "eng2_extinct"])
    # radios in rows below, as on a pedestal
    ry = w.below("eng_throttles", 44)
    w.row(["radios_com1", "radios_nav1", "radios_nav2"], 30, ry, gap=12)
    w.section("COM 1 / NAV", ["radios_com1", "radios_nav1", "radios_nav2"])
    w.panel("radios_adf1", 370, ry, "ADF 1")
    w.put("toggle_radios2", 610, ry)
    w.label(610 + 40, ry + 103, "COM2 / ADF2")
    w.panel("radios_hf", 720, ry, "HF")
    ry2 = ry + 160
    w.panel("radios_tsp", 30, ry2, "TRANSPONDER")
    w.panel("radios_sound", 260, ry2, "AUDIO")
    w.panel("cvoicerec", 460, ry2, "VOICE RECORDER")
    w.put("toggle_pan_ped2", 700, ry2 - 6)
    w.fit()
    return w


def com2():
    w = Window("ADF2 and COM2", "10055", "com2_adf2.bmp")
    y = MARGIN + PAD + TITLE
    w.panel("radios_com2", 20, y, "COM 2")
    w.panel("radios_adf2", 150, y, "ADF 2")
    w.fit()
    return w


def upper2():
    w = Window("Overhead: anti-ice and lights", "10060", "overhead_lights.bmp")
    y = MARGIN + PAD + TITLE
    w.col(["anticelead_up", "anticelead_mid", "anticelead_dn"], 20, y, gap=0, width=226)
    w.section("WING ANTI-ICE", ["anticelead_up", "anticelead_mid", "anticelead_dn"])
    x = 290
    w.row(["deice_eng_lh", "deice_eng_light", "deice_eng_rh"], x, y, gap=12, align="middle")
    w.section("ENGINE ANTI-ICE", ["deice_eng_lh", "deice_eng_light", "deice_eng_rh"])
    py = w.below("deice_eng_lh", 40)
    w.put("pitots", x, py)
    w.put("winheatflood", x + 170, py + 10)
    w.section("PROBES / WINDOWS", ["pitots", "winheatflood"])
    ly = w.below("pitots", 40)
    w.row(["landlights", "taxilights"], x, ly, gap=16)
    w.row(["navbeacon", "callsigns"], x, w.below("taxilights", 12), gap=16)
    w.row(["up2_sw", "up2_vibr"], x, w.below("navbeacon", 12), gap=16)
    w.section("LIGHTS / SIGNS", ["landlights", "taxilights", "navbeacon", "callsigns", "up2_sw", "up2_vibr"])
    w.put("toggle_pan_up22", w.right("taxilights", 40), ly)
    # engine bleed to the engine anti-ice valves
    w.line("air", ("deice_eng_lh", "r"), ("deice_eng_light", "l"))
    w.line("air", ("deice_eng_light", "r"), ("deice_eng_rh", "l"))
    w.fit()
    return w


def upper3():
    w = Window("Overhead: air and pressurisation", "10070", "overhead_air.bmp")
    y = MARGIN + PAD + TITLE
    w.put("airbleed_lh", 20, y)
    w.put("airbleed_rh", 265, y)
    w.section("BLEED AIR", ["airbleed_lh", "airbleed_rh"])
    ay = w.below("airbleed_lh", 44)
    w.row(["aircondtemp_ctrl", "aircondtemp_sel"], 20, ay, gap=20)
    w.row(["airductemp_cockpit", "aircondtemp_cockpit", "airductemp_cabin", "aircondtemp_cabin"], 20,
          w.below("aircondtemp_ctrl", 20), gap=10)
    w.label(125, w.below("airductemp_cockpit", 12), "COCKPIT  DUCT / ZONE")
    w.label(345, w.below("airductemp_cabin", 12), "CABIN  DUCT / ZONE")
    w.section("AIR CONDITIONING", ["aircondtemp_ctrl", "aircondtemp_sel", "airductemp_cockpit", "aircondtemp_cabin"],
              pad=PAD + 8)
    px = 530
    w.put("pressu_cabinctrl", px, y)
    w.col(["pressu_alti", "pressu_vsi"], px + 325, y, gap=14, width=198)
    w.put("pressu_cabinxs", px, w.below("pressu_cabinctrl", 20))
    w.section("PRESSURISATION", ["pressu_cabinctrl", "pressu_alti", "pressu_vsi", "pressu_cabinxs"])
    fy = w.below("pressu_cabinxs", 44)
    w.panel("fuel_heat", px, fy, "FUEL HEAT")
    w.panel("radiocool", px + 310, fy, "RADIO RACK")
    w.put("up3_light1", px + 310, w.below("radiocool", 40))
    w.put("up3_light2", px + 415, w.below("radiocool", 60))
    w.put("up3_light3", px + 435, w.below("radiocool", 60))
    w.section("PANEL LIGHTS", ["up3_light1", "up3_light2", "up3_light3"])
    w.put("toggle_pan_up32", px + 480, w.below("radiocool", 26))
    # bleed air from both engines into the packs and the cabin
    w.line("air", ("airbleed_lh", "b"), ("aircondtemp_ctrl", "t"))
    w.line("air", ("airbleed_rh", "b"), ("aircondtemp_sel", "t"))
    w.line("air", ("airbleed_rh", "r"), ("pressu_cabinctrl", "l"))
    w.fit()
    return w


def gps():
    w = Window("GPS panel", "10080", "gps.bmp")
    y = MARGIN + PAD + TITLE
    w.put("iasmini", 20, y)
    w.put("fdadimini", 240, y + 40)
    w.put("raltmini", 442, y)
    w.put("hsimini", 229, w.below("raltmini", 10))
    w.section("FLIGHT INSTRUMENTS", ["iasmini", "fdadimini", "raltmini", "hsimini"])
    w.fit()
    return w


def tadg():
    w = Window("TADG and panel lighting", "10090", "tadg.bmp")
    y = MARGIN + PAD + TITLE
    w.panel("commut_batt", 20, y, "BATTERY")
    w.panel("tadg_sw", 150, y, "TADG")
    w.panel("sw_uplight", 150, w.below("tadg_sw", 44), "PANEL LIGHTING")
    w.fit()
    return w


def electrical():
    w = Window("Overhead: electrical", "10100", "electrical.bmp")
    y = MARGIN + PAD + TITLE
    # DC network: generator and battery buses, each generator's ammeter above
    # its contactor, the battery ammeters above their bus
    by = y + 140 + 40
    w.put("elec_bus_gen", 20, by)
    w.put("elec_bus_bat", w.right("elec_bus_gen", 40), by)
    w.put("elec_amp_gen1", 20, y)
    w.put("elec_amp_gen2", 20 + 306 - 68, y)
    w.row(["elec_amp_batnorm", "elec_amp_batstby"], w.boxes["elec_bus_bat"][0] + (298 - 284) / 2, y)
    ry = w.below("elec_bus_gen", 40)
    w.put("elec_breaker", 20, ry)
    w.put("elec_break_reset", w.right("elec_breaker", 20), ry + 57)
    w.put("elec_volt_dc", w.right("elec_break_reset", 20), ry + 14)
    w.put("elec_dcvolt_sel", w.right("elec_volt_dc", 10), ry + 24)
    w.section("DC NETWORK", ["elec_amp_gen1", "elec_bus_gen", "elec_bus_bat", "elec_breaker", "elec_break_reset",
                             "elec_dcvolt_sel"])
    # AC network: the alternators either side of the AC bus, the source
    # selector above it, the transformer-rectifiers below its TR contactors,
    # and under them the TR lines that feed the DC buses
    ax = w.right("elec_bus_bat", 56)
    w.row(["elec_volt_ac", "elec_volt_alt", "elec_ampvolt_line1", "elec_ampvolt_line2"], ax, y, gap=10)
    w.put("elec_ac_altvoltsel", w.right("elec_ampvolt_line2"), y + 48)
    bus_x = ax + 171 + 38
    gy = w.below("elec_volt_ac", 24)
    w.put("elec_ac_gndpwr", bus_x + 147 - 59, gy)
    busy = w.below("elec_ac_gndpwr", 16)
    w.put("elec_bus_tr", bus_x, busy)
    w.put("elec_alt_lh", bus_x - 20 - 171, busy - 52)   # their feeds run level into the contactors
    w.put("elec_alt_rh", w.right("elec_bus_tr", 20), busy - 52)
    ty = w.below("elec_bus_tr", 30)
    w.put("elec_tr_sw_lh", bus_x + 46 - 48, ty)
    w.put("elec_tr_sw_rh", bus_x + 236 - 16, ty)
    w.legend("elec_tr_sw_rh", "TR.2", "left")
    ly = w.below("elec_tr_sw_lh", 30)
    w.put("elec_bus_alt", bus_x + 46 - 70, ly)
    w.put("elec_ac_sw", w.right("elec_bus_alt", 30), ly - 20)
    w.put("elec_conv", ax, ty)
    w.put("toggle_pan_elec2", w.right("elec_ac_sw", 30), ly - 20)
    w.section("AC NETWORK", ["elec_volt_ac", "elec_ac_altvoltsel", "elec_alt_lh", "elec_alt_rh", "elec_tr_sw_lh",
                             "elec_bus_tr", "elec_ac_gndpwr", "elec_conv", "elec_ac_sw", "elec_bus_alt"])
    # bus bars and feeds
    w.line("dc", ("elec_bus_gen", "r", 0.3), ("elec_bus_bat", "l", 0.3))
    w.line("dc", ("elec_bus_gen", "b", 0.5), ("elec_breaker", "t", 0.5))
    w.line("dc", ("elec_bus_bat", "b", 0.3), ("elec_break_reset", "t", 0.5))
    w.line("dc", ("elec_bus_bat", "b", 0.75), ("elec_volt_dc", "t", 0.5))
    for meter, bus, at in [("elec_amp_gen1", "elec_bus_gen", 66), ("elec_amp_gen2", "elec_bus_gen", 306),
                           ("elec_amp_batnorm", "elec_bus_bat", None), ("elec_amp_batstby", "elec_bus_bat", None)]:
        mx, _my, mw, _mh = w.boxes[meter]
        bx, _by, bw, _bh = w.boxes[bus]
        w.line("dc", (meter, "b"), (bus, "t", (at if at is not None else mx + mw / 2 - bx) / bw))
    # the alternators and ground power into the AC bus at their contactors
    w.line("ac", ("elec_alt_lh", "r", 0.4), ("elec_bus_tr", "l", 0.2))
    w.line("ac", ("elec_alt_rh", "l", 0.4), ("elec_bus_tr", "r", 0.2))
    w.line("ac", ("elec_ac_gndpwr", "b"), ("elec_bus_tr", "t"))
    # the transformer-rectifiers off the TR contactors into the TR lines
    tr_w = w.boxes["elec_bus_tr"][2]
    line_w = w.boxes["elec_bus_alt"][2]
    for switch, at, line_at in [("elec_tr_sw_lh", 46, 70), ("elec_tr_sw_rh", 236, 310)]:
        sx, _sy, sw, _sh = w.boxes[switch]
        w.line("ac", ("elec_bus_tr", "b", at / tr_w), (switch, "t", (bus_x + at - sx) / sw))
        w.line("dc", (switch, "b", (bus_x + at - sx) / sw), ("elec_bus_alt", "t", line_at / line_w))
    # the 26 V transformers off the AC bus
    w.line("ac", ("elec_bus_tr", "b", 0.97), ("elec_ac_sw", "t", 0.5))
    # the TR lines feed the DC network's battery buses, between the two networks
    lx, lyy, _lw, lh = w.boxes["elec_bus_alt"]
    bx, byy, bw, bh = w.boxes["elec_bus_bat"]
    gap_x = (bx + bw + ax) / 2 + 4
    w.line("dc", ("elec_bus_alt", "l", 0.3), (gap_x, lyy + lh * 0.3), (gap_x, byy + bh * 0.7), ("elec_bus_bat", "r", 0.7))
    w.fit()
    return w


def hydraulics():
    # Red (emergency) and green (normal) feed the brakes, left; blue and yellow
    # (back-up) run off to the servo controls, right; the reservoirs between.
    w = Window("Overhead: hydraulics", "10110", "hydraulics.bmp")
    y = MARGIN + PAD + TITLE
    w.put("hydrau_redpress", 20, y + 17)
    w.put("hydrau_greenpress", 147, y)
    w.put("hydrau_level", 263, y + 38)
    w.put("hydrau_bluepress", 397, y)
    w.put("hydrau_yellowpress", 522, y + 17)
    # the brake gauges: normal (green) system on top, emergency (red) below
    w.put("hydrau_brakes", 110, w.below("hydrau_greenpress", 60))
    w.put("hydrau_warnlights", 440, w.below("hydrau_greenpress", 150))
    w.section("HYDRAULICS", ["hydrau_redpress", "hydrau_greenpress", "hydrau_yellowpress", "hydrau_warnlights",
                             "hydrau_brakes"])
    w.line("green", ("hydrau_level", "l", 0.5), ("hydrau_greenpress", "r", 0.55))
    w.line("blue", ("hydrau_level", "r", 0.5), ("hydrau_bluepress", "l", 0.55))
    brakes_x, _by, brakes_w, _bh = w.boxes["hydrau_brakes"]
    gx, _gy, gw, _gh = w.boxes["hydrau_greenpress"]
    w.line("green", ("hydrau_greenpress", "b"), ("hydrau_brakes", "t", (gx + gw / 2 - brakes_x) / brakes_w))
    rx, _ry, rw, _rh = w.boxes["hydrau_redpress"]
    _bx, by, _bw, bh = w.boxes["hydrau_brakes"]
    w.line("red", ("hydrau_redpress", "b"), (rx + rw / 2, by + bh * 0.75), ("hydrau_brakes", "l", 0.75))
    exit_x, run_y = w.right("hydrau_yellowpress", 40), w.below("hydrau_bluepress", 40)
    for n, kind in enumerate(("blue", "yellow")):
        gx, _gy, gw, _gh = w.boxes[f"hydrau_{kind}press"]
        w.line(kind, (f"hydrau_{kind}press", "b"), (gx + gw / 2, run_y + 14 * n), (exit_x, run_y + 14 * n))
    w.label(exit_x, run_y + 34, "TO SERVO CONTROLS", "r")
    w.fit()
    return w


def servos():
    w = Window("Overhead: servo controls", "10120", "servos.bmp")
    y = MARGIN + PAD + TITLE
    w.panel("servos", 90, y, "SERVO CONTROLS")
    w.panel("emerg_lev", 90, w.below("servos", 44), "EMERGENCY LEVERS")
    # the circuits that drive the servos: green and blue, yellow in back-up
    sx, sy, sw, sh = w.boxes["servos"]
    for n, kind in enumerate(["green", "blue", "yellow"]):
        yy = sy + sh * (0.25 + 0.25 * n)
        w.line(kind, (20, yy), ("servos", "l", 0.25 + 0.25 * n))
        w.label(20, yy - 8, kind.upper(), "l")
    w.fit()
    return w


def fuel():
    w = Window("Overhead: fuel", "10160", "fuel.bmp")
    y = MARGIN + PAD + TITLE
    # tanks: aux outboard, main inboard; each engine's chain below its main tank
    cols = {"aux_left": 30, "main_left": 200, "main_right": 480, "aux_right": 650}
    for tank, x in cols.items():
        w.put(f"fuel_qtty_{tank}", x, y)
        w.put(f"fuel_testsw_{tank}", x + 114, y + 40)
    py = w.below("fuel_qtty_main_left", 8)
    w.put("fuel_lowlvl_lh", 240, py)
    w.put("fuel_lowlvl_rh", 512, py)
    w.section("FUEL QUANTITY", [f"fuel_qtty_{t}" for t in cols] + ["fuel_testsw_aux_right", "fuel_lowlvl_lh"])
    sy = py + 130   # the lit overlay's top clear of the section title
    w.put("fuel_pumps_lh", 130, sy)
    w.put("fuel_valves_lh", 250, sy + 6)
    w.put("fuel_crossfeed", 380, sy + 6)
    w.put("fuel_valves_rh", 468, sy + 6)
    w.put("fuel_pumps_rh", 574, sy)
    w.put("fuel_bp_left", 60, sy - 40)
    w.put("fuel_bp_right", 710, sy - 40)
    w.label(77, sy - 50, "LP 1")
    w.label(727, sy - 50, "LP 2")
    w.put("fuel_panlight", 125, sy - 40)   # overlay: the panel's lit picture
    ly = w.below("fuel_pumps_lh", 30)
    w.put("fuel_lowpress_lh", 280, ly)
    w.put("fuel_press", 352, ly)
    w.put("fuel_lowpress_rh", 487, ly)
    ty = w.below("fuel_press", 24)
    w.put("fuel_temp_left", 200, ty)
    w.put("fuel_temp_right", 480, ty)
    w.label(255, w.below("fuel_temp_left", 14), "FUEL TEMP ENG 1")
    w.label(535, w.below("fuel_temp_right", 14), "FUEL TEMP ENG 2")
    w.section("FEED", ["fuel_bp_left", "fuel_bp_right", "fuel_pumps_lh", "fuel_pumps_rh", "fuel_temp_left",
                       "fuel_press"])
    w.put("toggle_pan_fuel2", 606, ty - 40)
    # tanks through pumps and valves to the engines; the crossfeed between the sides
    w.line("fuel", ("fuel_qtty_aux_left", "b"), ("fuel_pumps_lh", "t", 0.3))
    w.line("fuel", ("fuel_qtty_main_left", "b", 0.85), ("fuel_pumps_lh", "t", 0.8))
    w.line("fuel", ("fuel_qtty_aux_right", "b"), ("fuel_pumps_rh", "t", 0.7))
    w.line("fuel", ("fuel_qtty_main_right", "b", 0.15), ("fuel_pumps_rh", "t", 0.2))
    w.line("fuel", ("fuel_pumps_lh", "r", 0.5), ("fuel_valves_lh", "l", 0.45))
    w.line("fuel", ("fuel_pumps_rh", "l", 0.5), ("fuel_valves_rh", "r", 0.45))
    w.line("fuel", ("fuel_valves_lh", "r", 0.8), ("fuel_crossfeed", "l", 0.8))
    w.line("fuel", ("fuel_crossfeed", "r", 0.8), ("fuel_valves_rh", "l", 0.8))
    w.line("fuel", ("fuel_valves_lh", "b", 0.3), ("fuel_temp_left", "t", 0.5))
    w.line("fuel", ("fuel_valves_rh", "b", 0.7), ("fuel_temp_right", "t", 0.5))
    w.line("fuel", ("fuel_crossfeed", "b", 0.5), ("fuel_press", "t", 0.5))
    # the LP cocks, last before each engine
    for cock, engine in [("fuel_bp_left", "fuel_temp_left"), ("fuel_bp_right", "fuel_temp_right")]:
        cx, _cy, cw, _ch = w.boxes[cock]
        ex, ey, _ew, eh = w.boxes[engine]
        w.line("fuel", (cock, "b"), (cx + cw / 2, ey + eh / 2), (engine, "l" if cx < ex else "r"))
    w.fit()
    return w


def one_gauge(title, ident, file, name, section_title):
    """A window holding one instrument on a titled plate."""
    def make():
        w = Window(title, ident, file)
        w.panel(name, MARGIN + PAD, MARGIN + PAD + TITLE, section_title)
        w.fit()
        return w
    return make


def whole_window(title, ident, file, name, margin=0):
    """A window that is one gauge's picture, with `margin` of plate round it."""
    def make():
        w = Window(title, ident, file)
        w.put(name, margin, margin)
        w.size = (SIZE[name][0] + 2 * margin, SIZE[name][1] + 2 * margin)
        return w
    return make


LAYOUT = [main_panel, gear, one_gauge("Clock", "10040", "clock.bmp", "montre", "CLOCK"), autopilot, pedestal, com2,
          upper2, upper3, gps, tadg, electrical, hydraulics, servos,
          whole_window("Start and failures", "10140", "failures.bmp", "failures", MARGIN),
          one_gauge("Battery master switch", "10150", "battery.bmp", "elec_mas_sw", "BATTERY MASTER"), fuel,
          whole_window("Overview", "10510", "overview.bmp", "panel_overview"),
          whole_window("Start choice", "10520", "start_choice.bmp", "panload")]


def overlaps(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def check(windows, gauges):
    problems = []
    placed = [n for w in windows for n in w.boxes]
    missing = sorted(set(gauges) - set(placed), key=lambda g: gauges[g][0])
    if missing:
        problems.append(f"not placed: {missing}")
    for w in windows:
        names = list(w.boxes)
        for i, a in enumerate(names):
            x, y, bw, bh = w.boxes[a]
            if x < 0 or y < 0 or x + bw > w.size[0] or y + bh > w.size[1]:
                problems.append(f"{a} runs out of {w.title}")
            for b in names[i + 1:]:
                if a not in OVERLAYS and b not in OVERLAYS and overlaps(w.boxes[a], w.boxes[b]):
                    problems.append(f"{a} overlaps {b} on {w.title}")
    if problems:
        sys.exit("make_panel_cfg: " + "\n  ".join(problems))


def cfg_text(windows, gauges):
    lines = ["// The cockpit of the aircraft, for the simulator's panel system: one window",
             "// section for each window the gauges open and close, each with its",
             "// background bitmap. Written by tools/make_panel_cfg.py; every gauge of",
             "// qerolint.gau is placed once, at its artwork's own proportions.", "",
             "[Window Titles]"]
    lines += [f"Window{n:02d}={w.title}" for n, w in enumerate(windows)]
    for n, w in enumerate(windows):
        main = w.ident == "MAIN_PANEL"
        lines += ["", f"[Window{n:02d}]", f"file={w.file}", f"size_mm={w.size[0]},{w.size[1]}", f"ident={w.ident}",
                  "position=0" if main else "position=4", "visible=1" if main else "visible=0"]
        if not main:
            lines.append("zorder=1")
        for k, (name, (x, y, bw, bh)) in enumerate(w.boxes.items()):
            lines.append(f"gauge{k:02d}=qerolint!{gauges[name][1]}, {x}, {y}, {bw}, {bh}")
    lines += ["", "[Default View]", "X=0", "Y=0", "SIZE_X=8192", "SIZE_Y=2000", ""]
    return "\n".join(lines)


def drawing_text(windows, lamps):
    """One block per window: its file and size, the gauge boxes (kept clear of
    plate seams), section frames, unlit lamp faces, legends and mimic lines."""
    out = ["# The window backgrounds, for tools/panel/make_backgrounds.cpp. Written by tools/make_panel_cfg.py."]
    for w in windows:
        out.append(f"window {w.file} {w.size[0]} {w.size[1]}")
        for name, (x, y, bw, bh) in w.boxes.items():
            if name not in OVERLAYS:
                out.append(f"gauge {x} {y} {bw} {bh}")
        for x, y, bw, bh in w.bands:
            out.append(f"band {x} {y} {bw} {bh}")
        for x, y, bw, bh in w.keys:
            out.append(f"key {x} {y} {bw} {bh}")
        for x, y, sw, sh, title in w.sections:
            out.append(f"section {x} {y} {sw} {sh} {title}".rstrip())
        for x, y, align, text in w.legends:
            out.append(f"legend {x:.0f} {y:.0f} {align} {text}")
        for name, (x, y, bw, bh) in w.boxes.items():
            if name not in UNLIT_FACES:
                continue
            colour, text = lamps[name]
            out.append(f"lamp {x} {y} {bw} {bh} {colour} {text}")
        for kind, path in w.lines:
            r, g, b = COLOURS[kind]
            width = 3 if kind in ("dc", "ac", "fuel") else 4
            out.append(f"line {r} {g} {b} {width} " + " ".join(f"{x:.0f} {y:.0f}" for x, y in path))
    return "\n".join(out) + "\n"


def main():
    global SIZE
    gauges = gauge_table()
    SIZE = natural_sizes(gauges)
    windows = [make() for make in LAYOUT]
    check(windows, gauges)
    outputs = {OUT: cfg_text(windows, gauges), DRAWING: drawing_text(windows, lamp_rows())}
    if sys.argv[1:] == ["--check"]:
        stale = [str(path.relative_to(ROOT)) for path, text in outputs.items()
                 if not path.exists() or path.read_text() != text]
        if stale:
            sys.exit(f"make_panel_cfg: out of date with the layout or the artwork: {', '.join(stale)}"
                     " (run tools/make_panel_cfg.py and rebuild panel_backgrounds)")
        print("make_panel_cfg: panel.cfg and the drawing list are up to date")
        return
    OUT.parent.mkdir(parents=True, exist_ok=True)
    for path, text in outputs.items():
        path.write_text(text)
    count = sum(len(w.boxes) for w in windows)
    print(f"make_panel_cfg: {count} gauges on {len(windows)} windows in {OUT.relative_to(ROOT)}")


if __name__ == "__main__":
    main()
