#!/usr/bin/env python3
"""Splits the shipped bitmap face into one file per strike, regular and bold.

Qt registers a bitmap face with one size only, so the face's 13, 16 and 20
pixel strikes become three files of one strike each, all of the family
"MS Sans Serif", and each gets a bold companion, since Qt makes no bold for a
face that has no outlines. Bold is made the way a one-weight bitmap face is
made bold on screen: every glyph drawn a second time one pixel to the right,
so each glyph's bitmap is one column wider. Its advance stays: the stored
layouts were sized to bold captions as wide as regular ones.

Needs fontTools (Debian: python3-fonttools). Run from the project's root:
    python3 scripts/split_font_strikes.py
It writes src/platform/fonts/ms_sans_serif_<pixels>[_bold].ttf.
"""

import copy
import math
import pathlib

from fontTools.ttLib import TTFont

FONTS = pathlib.Path(__file__).resolve().parent.parent / "src" / "platform" / "fonts"
SOURCE = FONTS / "ms_sans_serif.ttf"


def read_bits(data, width, height):
    """Rows of a bit-aligned 1-bit image, most significant bit first."""
    rows = []
    for y in range(height):
        row = []
        for x in range(width):
            bit = y * width + x
            row.append((data[bit // 8] >> (7 - bit % 8)) & 1)
        rows.append(row)
    return rows


def write_bits(rows):
    bits = [b for row in rows for b in row]
    data = bytearray(math.ceil(len(bits) / 8))
    for i, b in enumerate(bits):
        if b:
            data[i // 8] |= 0x80 >> (i % 8)
    return bytes(data)


def embolden(rows):
    """Each row drawn again one pixel to the right: one column wider."""
    return [[a | b for a, b in zip(row + [0], [0] + row)] for row in rows]


def embolden_glyph(glyph, metrics):
    """Emboldens a bit-aligned glyph whose metrics are `metrics` in place;
    returns its new image. `metrics` is widened by one pixel."""
    if metrics.width == 0 or metrics.height == 0:
        return glyph.imageData
    rows = read_bits(glyph.imageData, metrics.width, metrics.height)
    metrics.width += 1
    return write_bits(embolden(rows))


def set_names(font, bold):
    style = "Bold" if bold else "Regular"
    for record in font["name"].names:
        if record.nameID == 2:
            record.string = style
        elif record.nameID == 4:
            record.string = "MS Sans Serif" + (" Bold" if bold else "")
        elif record.nameID == 6:
            record.string = "ms_sans_serif" + ("-Bold" if bold else "")
    os2 = font["OS/2"]
    if bold:
        os2.usWeightClass = 700
        os2.fsSelection = (os2.fsSelection | 0x20) & ~0x40  # BOLD, not REGULAR
        font["head"].macStyle |= 1
    else:
        os2.usWeightClass = 400
        os2.fsSelection = (os2.fsSelection | 0x40) & ~0x20
        font["head"].macStyle &= ~1


def one_strike(index, bold):
    # The same files every run: no time stamp of the run in them.
    font = TTFont(str(SOURCE), recalcTimestamp=False)
    eblc, ebdt = font["EBLC"], font["EBDT"]
    strike, data = eblc.strikes[index], ebdt.strikeData[index]
    eblc.strikes = [strike]
    ebdt.strikeData = [data]
    # The scaling table maps other sizes onto strikes that are gone.
    if "EBSC" in font:
        del font["EBSC"]
    set_names(font, bold)
    if bold:
        for sub in strike.indexSubTables:
            if sub.indexFormat == 2:
                # One metrics record serves the whole run of glyphs.
                for name in sub.names:
                    data[name].imageData = embolden_glyph(data[name], copy.deepcopy(sub.metrics))
                sub.metrics.width += 1
                sub.imageSize = math.ceil(sub.metrics.width * sub.metrics.height / 8)
            else:
                for name in sub.names:
                    glyph = data[name]
                    glyph.imageData = embolden_glyph(glyph, glyph.metrics)
        sizes = strike.bitmapSizeTable
        sizes.hori.widthMax += 1
    ppem = strike.bitmapSizeTable.ppemY
    name = f"ms_sans_serif_{ppem}{'_bold' if bold else ''}.ttf"
    font.save(str(FONTS / name))
    return name


def main():
    strikes = len(TTFont(str(SOURCE))["EBLC"].strikes)
    for index in range(strikes):
        for bold in (False, True):
            print(one_strike(index, bold))


if __name__ == "__main__":
    main()
