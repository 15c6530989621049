#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Morvath developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Makes the narrow face the game carries for systems without Liberation Sans Narrow:
#   tools/narrow_font.py /usr/share/fonts/truetype/noto/NotoSans-Condensed.ttf data/fonts/MorvathNarrow-Regular.ttf
# from Debian's fonts-noto-extra, with Debian's python3-fonttools.
#
# Noto Sans Condensed is nearly as narrow as Liberation Sans Narrow, but its letters stand a
# little wider apart and its lines are a quarter taller, and the screens' labels were measured
# for Liberation's: so each letter's advance loses 3% (the letters themselves are untouched)
# and the ascent and descent become Liberation Sans Narrow's. Only the Latin letters, punctuation and signs the
# game's languages use are kept (a tenth of the size), and the family is renamed so that it
# never mixes with an installed Noto Sans.
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

FAMILY = "Morvath Narrow"
# Liberation Sans Narrow's line, in thousandths of the em.
ASCENT, DESCENT = 922, 210
# How much of each advance is kept.
ADVANCE = 0.97
# Basic Latin to Latin Extended-B, combining accents, general punctuation, the euro sign.
UNICODES = "U+0020-024F,U+0300-036F,U+2000-206F,U+20AC,U+2122,U+FFFD"


def narrow(source, target):
    font = TTFont(source)
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.drop_tables += ["DSIG"]  # a signature of the original, no longer true
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=subset.parse_unicodes(UNICODES))
    subsetter.subset(font)

    scale = font["head"].unitsPerEm / 1000
    ascent, descent = round(ASCENT * scale), round(DESCENT * scale)
    os2, hhea = font["OS/2"], font["hhea"]
    os2.usWinAscent, os2.usWinDescent = ascent, descent
    os2.sTypoAscender, os2.sTypoDescender, os2.sTypoLineGap = ascent, -descent, 0
    hhea.ascent, hhea.descent, hhea.lineGap = ascent, -descent, 0

    metrics = font["hmtx"].metrics
    for glyph, (advance, left_bearing) in metrics.items():
        metrics[glyph] = (round(advance * ADVANCE), left_bearing)
    if "hdmx" in font:  # advances measured in pixels beforehand
        del font["hdmx"]

    names = font["name"]
    for record in list(names.names):
        if record.nameID in (16, 17):  # typographic family and style: one face, no grouping
            names.removeNames(nameID=record.nameID)
    for platform, encoding, language in {(r.platformID, r.platEncID, r.langID) for r in names.names}:
        names.setName(FAMILY, 1, platform, encoding, language)
        names.setName("Regular", 2, platform, encoding, language)
        names.setName(FAMILY + " Regular", 4, platform, encoding, language)
        names.setName(FAMILY.replace(" ", "") + "-Regular", 6, platform, encoding, language)
        version = names.getName(5, platform, encoding, language).toUnicode().split(";")[0]
        names.setName(f"{version};Morvath;{FAMILY.replace(' ', '')}-Regular", 3, platform, encoding, language)
        names.setName(f"{version}; derived from Noto Sans Condensed: Latin only, closer letters, Liberation Sans Narrow's line",
                      5, platform, encoding, language)
    font.save(target)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(f"usage: {sys.argv[0]} NotoSans-Condensed.ttf MorvathNarrow-Regular.ttf")
    narrow(sys.argv[1], sys.argv[2])
