#!/usr/bin/python3
"""Builds data/fonts/Tolvane5CheckBoxes.ttf, the check-box font that stands in for Wingdings.

Templates print check boxes in Wingdings: "x" a boxed cross, "o" an empty box. Linux has no
Wingdings, and LibreOffice would draw both as the same blank rectangle. This script takes the
ballot-box glyphs of DejaVu Sans, renames the font (the Bitstream Vera and Arev licences allow
changes only under a new name), keeps only those glyphs and maps every code point by which a
Wingdings check box can reach the font to them:

  - U+F0xx: the symbol-font code points. LibreOffice reads the text of an RTF font declared
    with \\fcharset2 (symbol charset) as bytes and turns byte xx into U+F0xx.
  - U+00xx: the same bytes read as plain Latin-1 text, for a reader that keeps them as they are.

It also writes data/fonts/LICENSE-DejaVu.txt, the licence text that DejaVu Sans carries in its
own name table. Run with Debian's python3 (python3-fonttools):

    /usr/bin/python3 scripts/fonts/make_checkbox_font.py [--font DejaVuSans.ttf]

The output is reproducible: the same DejaVu Sans gives the same bytes.
"""

import argparse
import io
import pathlib
import subprocess
import sys

from fontTools import subset
from fontTools.ttLib import TTFont, newTable
from fontTools.ttLib.tables._c_m_a_p import CmapSubtable

FAMILY = "Tolvane5 Check Boxes"
STYLE = "Regular"
POSTSCRIPT_NAME = "Tolvane5CheckBoxes"
VERSION = "Version 1.0"

EMPTY_BOX = "uni2610"  # U+2610 BALLOT BOX
CHECKED_BOX = "uni2611"  # U+2611 BALLOT BOX WITH CHECK
CROSSED_BOX = "uni2612"  # U+2612 BALLOT BOX WITH X

# Wingdings byte -> glyph. "o" and 0xA8 are empty boxes, "x" and 0xFD boxed crosses, 0xFE a
# boxed check. The space keeps a blank inside a Wingdings run from falling back to another font.
WINGDINGS_BYTES = {
    0x20: "space",
    0x6F: EMPTY_BOX,
    0x78: CROSSED_BOX,
    0xA8: EMPTY_BOX,
    0xFD: CROSSED_BOX,
    0xFE: CHECKED_BOX,
}

# Name records kept from DejaVu Sans as its licence requires: copyright, licence text, licence URL.
KEPT_NAME_IDS = (0, 13, 14)

ROOT = pathlib.Path(__file__).resolve().parents[2]
DEFAULT_OUTPUT = ROOT / "data" / "fonts" / "Tolvane5CheckBoxes.ttf"
DEFAULT_LICENSE = ROOT / "data" / "fonts" / "LICENSE-DejaVu.txt"
DEBIAN_FONT = pathlib.Path("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")


def find_source_font():
    """DejaVu Sans Book as fontconfig knows it, else Debian's path."""
    try:
        found = subprocess.run(
            ["fc-match", "-f", "%{file}", "DejaVu Sans:style=Book"],
            capture_output=True, text=True, check=True).stdout.strip()
        if found and pathlib.Path(found).name == "DejaVuSans.ttf":
            return pathlib.Path(found)
    except (OSError, subprocess.CalledProcessError):
        pass
    return DEBIAN_FONT


def code_point_map():
    """Every code point the font answers, with its glyph."""
    mapping = {}
    for byte, glyph in WINGDINGS_BYTES.items():
        mapping[byte] = glyph
        mapping[0xF000 + byte] = glyph
    # The boxes under their own Unicode code points, for anyone typing them directly.
    mapping[0x2610] = EMPTY_BOX
    mapping[0x2611] = CHECKED_BOX
    mapping[0x2612] = CROSSED_BOX
    return mapping


def subset_font(source):
    font = TTFont(source, recalcTimestamp=False)
    family = font["name"].getDebugName(1)
    if family != "DejaVu Sans":
        sys.exit(f"make_checkbox_font: {source} is {family!r}, not DejaVu Sans")
    glyphs = sorted(set(WINGDINGS_BYTES.values()))
    missing = [g for g in glyphs if g not in font.getGlyphOrder()]
    if missing:
        sys.exit(f"make_checkbox_font: {source} lacks the glyphs {', '.join(missing)}")

    options = subset.Options()
    options.glyph_names = True
    options.notdef_outline = True
    options.recalc_timestamp = False
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.name_legacy = True
    options.layout_features = []
    options.drop_tables += ["FFTM", "MATH", "kern", "GSUB", "GPOS", "GDEF"]
    subsetter = subset.Subsetter(options)
    subsetter.populate(glyphs=glyphs)
    subsetter.subset(font)
    return font


def replace_cmap(font):
    mapping = code_point_map()
    cmap = newTable("cmap")
    cmap.tableVersion = 0
    cmap.tables = []
    for platform, encoding in ((0, 3), (3, 1)):
        table = CmapSubtable.newSubtable(4)
        table.platformID = platform
        table.platEncID = encoding
        table.language = 0
        table.cmap = dict(mapping)
        cmap.tables.append(table)
    font["cmap"] = cmap

    os2 = font["OS/2"]
    os2.usFirstCharIndex = min(mapping)
    os2.usLastCharIndex = min(max(mapping), 0xFFFF)
    # Latin 1 only: a symbol code page would make some readers treat the font as a symbol font.
    os2.ulCodePageRange1 = 1
    os2.ulCodePageRange2 = 0
    os2.ulUnicodeRange1 = os2.ulUnicodeRange2 = os2.ulUnicodeRange3 = os2.ulUnicodeRange4 = 0
    os2.recalcUnicodeRanges(font)
    os2.achVendID = "NONE"


def rename(font, source_version):
    name = font["name"]
    name.names = [record for record in name.names if record.nameID in KEPT_NAME_IDS]
    records = {
        1: FAMILY,
        2: STYLE,
        3: f"{POSTSCRIPT_NAME}-{VERSION.split()[-1]}",
        4: FAMILY,
        5: VERSION,
        6: POSTSCRIPT_NAME,
        10: f"Check boxes for printed forms, built from the ballot boxes of DejaVu Sans "
            f"{source_version}. Answers to the family name Wingdings through a fontconfig "
            f"alias.",
    }
    for name_id, text in records.items():
        name.setName(text, name_id, 1, 0, 0)
        name.setName(text, name_id, 3, 1, 0x409)
    name.names.sort(key=lambda r: (r.platformID, r.platEncID, r.langID, r.nameID))

    font["head"].fontRevision = 1.0


def licence_text(font):
    text = font["name"].getDebugName(13)
    if not text or "Bitstream" not in text:
        sys.exit("make_checkbox_font: the source font carries no licence text (name ID 13)")
    return text.rstrip() + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--font", type=pathlib.Path, help="DejaVu Sans (DejaVuSans.ttf)")
    parser.add_argument("--output", type=pathlib.Path, default=DEFAULT_OUTPUT)
    parser.add_argument("--license", type=pathlib.Path, default=DEFAULT_LICENSE)
    args = parser.parse_args()

    source = args.font or find_source_font()
    if not source.is_file():
        sys.exit(f"make_checkbox_font: {source} not found (install fonts-dejavu-core)")
    original = TTFont(source, lazy=True)
    source_version = original["name"].getDebugName(5).replace("Version ", "")
    licence = licence_text(original)

    font = subset_font(source)
    replace_cmap(font)
    rename(font, source_version)

    buffer = io.BytesIO()
    font.save(buffer, reorderTables=True)
    args.output.parent.mkdir(parents=True, exist_ok=True)
    args.output.write_bytes(buffer.getvalue())
    args.license.write_text(licence, encoding="utf-8")
    print(f"wrote {args.output} ({len(buffer.getvalue())} bytes) and {args.license}")


if __name__ == "__main__":
    main()
