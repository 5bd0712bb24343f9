#!/usr/bin/env python3
"""Checks the cockpit sounds in resources/sounds (or the directory given).

Every sound must be a plain RIFF/WAVE image (a 16-byte "fmt " chunk, then "data", nothing
else), 16-bit PCM mono at 11025 or 22050 Hz, short, audible and unclipped. One-shots and
call-outs must start and end at silence; loops must join end to start without a click
or a dip in level. Prints one line per sound and exits 1 if anything fails.
"""

import array
import math
import pathlib
import struct
import sys

LOOPS = ("KLAXONCONT", "SONNERIE", "BRAKESSND", "CRECELLE", "KLAXONGEAR",
         "AIRCOND", "ELECMID", "AIRBRAKESSND")
CALLOUTS = ("V80KTS", "V1KTS", "VRKTS", "GPWSGLIDESLOPE", "GPWSPULLUP", "ALTRE")
ONE_SHOTS = ("CLICK", "HI", "LO", "GONGMONO", "CACHEMETAL", "AIRCONDENT",
             "AIRCONDSORT", "ELECENT", "ELECSORT")
NAMES = LOOPS + CALLOUTS + ONE_SHOTS

DURATION = {"loop": (0.5, 2.0), "call-out": (0.3, 1.5), "one-shot": (0.02, 1.0)}
MAX_TOTAL_BYTES = 1_500_000
FULL_SCALE = 32768
EDGE_SILENCE = FULL_SCALE // 100   # first/last sample of a one-shot: under 1 % of full scale
MIN_PEAK_DB = -20.0
WINDOW_SECONDS = 0.02              # level windows for the dip test at a loop's join


class Bad(Exception):
    pass


def parse(data):
    """Returns (rate, samples) of a canonical mono 16-bit PCM RIFF/WAVE image."""
    if len(data) < 44 or data[0:4] != b"RIFF" or data[8:12] != b"WAVE":
        raise Bad("not RIFF/WAVE")
    riff_length = struct.unpack_from("<I", data, 4)[0]
    if riff_length + 8 != len(data):
        raise Bad(f"RIFF length {riff_length} does not match file size {len(data)}")
    chunks = []
    pos = 12
    while pos < len(data):
        if pos + 8 > len(data):
            raise Bad(f"truncated chunk header at byte {pos}")
        ident, length = struct.unpack_from("<4sI", data, pos)
        if pos + 8 + length > len(data):
            raise Bad(f"chunk {ident!r} runs past the end of the file")
        chunks.append((ident, data[pos + 8:pos + 8 + length]))
        pos += 8 + length + (length & 1)
    idents = [ident for ident, _ in chunks]
    if idents != [b"fmt ", b"data"]:
        raise Bad(f"chunks {idents}, want exactly fmt then data")
    fmt, pcm = chunks[0][1], chunks[1][1]
    if len(fmt) != 16:
        raise Bad(f"fmt chunk of {len(fmt)} bytes, want 16")
    tag, channels, rate, byte_rate, block_align, bits = struct.unpack("<HHIIHH", fmt)
    if (tag, channels, bits) != (1, 1, 16):
        raise Bad(f"format tag {tag}, {channels} channels, {bits} bits; want PCM mono 16-bit")
    if rate not in (11025, 22050):
        raise Bad(f"rate {rate}, want 11025 or 22050")
    if byte_rate != rate * 2 or block_align != 2:
        raise Bad(f"byte rate {byte_rate} / block align {block_align} inconsistent")
    if len(pcm) % 2 or not pcm:
        raise Bad(f"data chunk of {len(pcm)} bytes")
    samples = array.array("h")
    samples.frombytes(pcm)
    if sys.byteorder == "big":
        samples.byteswap()
    return rate, samples


def percentile(sorted_values, fraction):
    return sorted_values[min(len(sorted_values) - 1, int(fraction * len(sorted_values)))]


def rms(values):
    return math.sqrt(sum(v * v for v in values) / len(values))


def check_loop(rate, samples):
    """The step from the last sample back to the first, and the bend of the waveform on
    either side of it, must be ordinary for the signal (at most its 99th percentile; the
    bend catches a phase jump in a tone that a step alone may hide), and the level around
    the join no lower than the loop's quieter parts."""
    n = len(samples)
    steps = sorted(abs(samples[i + 1] - samples[i]) for i in range(n - 1))
    join = abs(samples[0] - samples[-1])
    limit = percentile(steps, 0.99)
    if join > limit:
        raise Bad(f"join step {join} above the 99th percentile of steps ({limit})")
    bends = sorted(abs(samples[i + 1] - 2 * samples[i] + samples[i - 1])
                   for i in range(1, n - 1))
    join_bend = max(abs(samples[0] - 2 * samples[-1] + samples[-2]),
                    abs(samples[1] - 2 * samples[0] + samples[-1]))
    bend_limit = percentile(bends, 0.99)
    if join_bend > bend_limit:
        raise Bad(f"bend at the join {join_bend} above the 99th percentile ({bend_limit})")

    window = int(rate * WINDOW_SECONDS)
    levels = sorted(rms(samples[i:i + window])
                    for i in range(0, len(samples) - window + 1, window))
    join_level = rms(samples[-window // 2:] + samples[:window // 2])
    quiet = percentile(levels, 0.10)
    if join_level < 0.5 * quiet:
        raise Bad(f"level dips at the join (rms {join_level:.0f}, quiet parts {quiet:.0f})")
    return f"join step {join} (p99 {limit}), bend {join_bend} (p99 {bend_limit})"


def check(path, kind):
    data = path.read_bytes()
    rate, samples = parse(data)
    duration = len(samples) / rate
    low, high = DURATION[kind]
    if not low <= duration <= high:
        raise Bad(f"{duration:.3f} s, want {low}-{high} s for a {kind}")
    peak = max(abs(min(samples)), abs(max(samples)))
    if peak >= FULL_SCALE - 1:
        raise Bad("clipped")
    peak_db = 20 * math.log10(peak / FULL_SCALE) if peak else -math.inf
    if peak_db < MIN_PEAK_DB:
        raise Bad(f"peak {peak_db:.1f} dBFS, nearly silent")
    if kind == "loop":
        note = check_loop(rate, samples)
    else:
        if abs(samples[0]) > EDGE_SILENCE or abs(samples[-1]) > EDGE_SILENCE:
            raise Bad(f"starts at {samples[0]} / ends at {samples[-1]}, want silence")
        note = ""
    return f"{rate:5d} Hz {duration:6.3f} s {len(data):6d} B peak {peak_db:5.1f} dBFS {note}"


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    directory = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else root / "resources" / "sounds"
    failures = 0
    total = 0
    for name in NAMES:
        kind = "loop" if name in LOOPS else "call-out" if name in CALLOUTS else "one-shot"
        path = directory / f"{name}.wav"
        try:
            if not path.is_file():
                raise Bad("missing")
            total += path.stat().st_size
            print(f"ok   {name:15s} {kind:8s} {check(path, kind)}")
        except Bad as fault:
            failures += 1
            print(f"FAIL {name:15s} {kind:8s} {fault}")
    extra = sorted(p.name for p in directory.glob("*.wav") if p.stem not in NAMES)
    if extra:
        failures += 1
        print(f"FAIL unexpected files: {', '.join(extra)}")
    if total > MAX_TOTAL_BYTES:
        failures += 1
        print(f"FAIL total {total} bytes, want at most {MAX_TOTAL_BYTES}")
    print(f"{len(NAMES)} sounds, {total} bytes, {failures} failure(s)")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
