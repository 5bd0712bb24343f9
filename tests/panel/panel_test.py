#!/usr/bin/env python3
"""Checks the shipped panel.cfg against the gauge table, the artwork and the
window backgrounds, reading every file on its own (not through the generator):

- every gauge of the module is placed, each once;
- no two gauges of a window overlap, except a night-lighting overlay;
- each box has its artwork's aspect within 2 %, and lies inside its window;
- every window names a background, an 8-bit BMP beside panel.cfg of exactly
  the window's size, with no pure black (the host's transparent colour).

Usage: panel_test.py REPOSITORY_ROOT"""
import re
import struct
import sys
from pathlib import Path

# Overlays lie over the instruments they light at night.
OVERLAYS = {"panelnight", "panelnight_w", "fuel_panlight"}


def read_bmp8(path):
    """(width, height, palette, pixel bytes of the rows) of an 8-bit BMP."""
    data = path.read_bytes()
    if data[:2] != b"BM" or len(data) < 54:
        raise ValueError(f"{path.name} is not a BMP file")
    offset, = struct.unpack_from("<I", data, 10)
    header, width, height, _planes, bits = struct.unpack_from("<IiiHH", data, 14)
    used, = struct.unpack_from("<I", data, 46)
    if bits != 8:
        raise ValueError(f"{path.name} has {bits} bits a pixel, not 8")
    colours = used or 256
    palette = [tuple(data[14 + header + 4 * i + 2 - c] for c in range(3)) for i in range(colours)]
    stride = (width + 3) & ~3
    rows = [data[offset + r * stride: offset + r * stride + width] for r in range(abs(height))]
    return width, abs(height), palette, rows


def parse_cfg(text):
    """[(section, {key: value}, [(name, x, y, w, h, line)])] in file order."""
    windows, current = [], None
    for number, raw in enumerate(text.splitlines(), 1):
        line = raw.split("//")[0].strip()
        if not line:
            continue
        section = re.fullmatch(r"\[(.+)\]", line)
        if section:
            current = (section.group(1), {}, []) if section.group(1).startswith("Window") and \
                section.group(1) != "Window Titles" else None
            if current:
                windows.append(current)
            continue
        if current is None or "=" not in line:
            continue
        key, value = (part.strip() for part in line.split("=", 1))
        if key.lower().startswith("gauge"):
            name, *numbers = (part.strip() for part in value.split(","))
            current[2].append((name.split("!", 1)[1], *map(int, numbers), number))
        else:
            current[1][key.lower()] = value
    return windows


def gauge_table(root):
    table = {}
    for index, name, style, width in re.findall(r"X\((\d+), (\w+), (\w+), (\d+)\)",
                                                (root / "src/frame/gauge_table.def").read_text()):
        string = {"suffixed": f"orvalden {name}_dl7w", "unsuffixed": f"orvalden {name}", "bare": name}[style]
        table[string] = (name, int(index), int(width))
    return table


def overlap(a, b):
    return a[1] < b[1] + b[3] and b[1] < a[1] + a[3] and a[2] < b[2] + b[4] and b[2] < a[2] + a[4]


def check(root):
    faults = []
    panel = root / "resources/panel"
    table = gauge_table(root)
    windows = parse_cfg((panel / "panel.cfg").read_text())
    placed = {}
    for section, keys, gauges in windows:
        width, height = map(int, keys["size_mm"].split(","))
        for entry in gauges:
            string, x, y, w, h, line = entry
            if string not in table:
                faults.append(f"panel.cfg:{line}: no gauge is called '{string}'")
                continue
            name, index, table_width = table[string]
            placed[name] = placed.get(name, 0) + 1
            if w != table_width:
                faults.append(f"{name}: {w} wide, the gauge table says {table_width}")
            bw, bh, _palette, _rows = read_bmp8(root / f"resources/bitmaps/{(index + 1) * 256}.bmp")
            if abs((w / h) / (bw / bh) - 1) > 0.02:
                faults.append(f"{name}: box {w}x{h} distorts its {bw}x{bh} artwork")
            if x < 0 or y < 0 or x + w > width or y + h > height:
                faults.append(f"{name}: {x},{y} {w}x{h} runs out of {section} ({width}x{height})")
        for i, a in enumerate(gauges):
            for b in gauges[i + 1:]:
                first, second = table.get(a[0], (a[0],))[0], table.get(b[0], (b[0],))[0]
                if not {first, second} & OVERLAYS and overlap(a, b):
                    faults.append(f"{section}: {first} overlaps {second}")
        background = keys.get("file")
        if not background:
            faults.append(f"{section} names no background")
            continue
        try:
            bw, bh, palette, rows = read_bmp8(panel / background)
        except (OSError, ValueError) as error:
            faults.append(f"{section}: {error}")
            continue
        if (bw, bh) != (width, height):
            faults.append(f"{section}: {background} is {bw}x{bh}, the window {width}x{height}")
        black = {i for i, colour in enumerate(palette) if colour == (0, 0, 0)}
        if black and any(pixel in black for row in rows for pixel in row):
            faults.append(f"{section}: {background} has transparent (pure black) pixels")
    for name, index, _width in sorted(table.values(), key=lambda g: g[1]):
        if placed.get(name, 0) != 1:
            faults.append(f"{name} placed {placed.get(name, 0)} times")
    return faults, len(windows), sum(placed.values())


def main():
    faults, windows, gauges = check(Path(sys.argv[1]))
    for fault in faults:
        print(f"panel_test: {fault}")
    if faults:
        sys.exit(1)
    print(f"panel_test: {gauges} gauges on {windows} windows, each at its artwork's aspect, none overlapping")


if __name__ == "__main__":
    main()
