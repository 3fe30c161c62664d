#!/usr/bin/python3
"""Prints the advance widths of a TrueType font's printable ASCII characters as a C++ table.

The diagram's printed texts are set in DejaVu Sans, the font both editions print with, and
stretched to the width the screen's bitmap font gives them; the core needs the outline font's
natural widths for that. Reads the font's tables directly (head, hhea, hmtx, cmap format 4), so
nothing beyond Python's standard library is needed.

Usage: advances.py /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf > plot/outline_advances.h
       clang-format -i plot/outline_advances.h
"""

import struct
import sys


def tables(font):
    count = struct.unpack(">H", font[4:6])[0]
    found = {}
    for i in range(count):
        tag, _, offset, length = struct.unpack(">4sIII", font[12 + 16 * i:28 + 16 * i])
        found[tag.decode()] = font[offset:offset + length]
    return found


def glyph_of(cmap):
    """The character-to-glyph map of the Windows Unicode BMP subtable (format 4)."""
    count = struct.unpack(">H", cmap[2:4])[0]
    for i in range(count):
        platform, encoding, offset = struct.unpack(">HHI", cmap[4 + 8 * i:12 + 8 * i])
        if (platform, encoding) != (3, 1):
            continue
        table = cmap[offset:]
        assert struct.unpack(">H", table[0:2])[0] == 4
        segments = struct.unpack(">H", table[6:8])[0] // 2
        ends = struct.unpack(f">{segments}H", table[14:14 + 2 * segments])
        base = 16 + 2 * segments
        starts = struct.unpack(f">{segments}H", table[base:base + 2 * segments])
        deltas = struct.unpack(f">{segments}h", table[base + 2 * segments:base + 4 * segments])
        ranges_at = base + 4 * segments
        ranges = struct.unpack(f">{segments}H", table[ranges_at:ranges_at + 2 * segments])

        def lookup(code):
            for s in range(segments):
                if starts[s] <= code <= ends[s]:
                    if ranges[s] == 0:
                        return (code + deltas[s]) & 0xFFFF
                    at = ranges_at + 2 * s + ranges[s] + 2 * (code - starts[s])
                    glyph = struct.unpack(">H", table[at:at + 2])[0]
                    return (glyph + deltas[s]) & 0xFFFF if glyph else 0
            return 0
        return lookup
    raise SystemExit("no Unicode cmap")


def main():
    font = open(sys.argv[1], "rb").read()
    t = tables(font)
    units = struct.unpack(">H", t["head"][18:20])[0]
    metrics = struct.unpack(">H", t["hhea"][34:36])[0]
    lookup = glyph_of(t["cmap"])

    def advance(glyph):
        index = min(glyph, metrics - 1)
        return struct.unpack(">H", t["hmtx"][4 * index:4 * index + 2])[0]

    widths = [advance(lookup(c)) for c in range(0x20, 0x7F)]
    print("#pragma once\n\n#include <array>\n#include <cstdint>\n\nnamespace lk {\n")
    print(f"// Made by tools/fontmetrics/advances.py from {sys.argv[1].split('/')[-1]}: the advance")
    print(f"// widths of U+0020 to U+007E in font units, {units} to the em.")
    print(f"inline constexpr int OutlineUnitsPerEm = {units};")
    print("inline constexpr std::array<std::uint16_t, 95> OutlineAdvances{")
    for i in range(0, 95, 12):
        print("    " + ", ".join(str(w) for w in widths[i:i + 12]) + ",")
    print("};\n\n}  // namespace lk")


main()
