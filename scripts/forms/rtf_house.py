"""The house conventions every page template follows, in one place for the template scripts.

- One shared header: the font table (body font 4 Arial, 2 Wingdings for check boxes), the colour
  table (colour 1 is the override red), US letter paper with the margins 0.75, 0.5, 0.75 and
  0.25 inch, and the body marker \\'b7, hidden, where the header ends and the body begins.
- Markers: "/" + kind + answer index + "/" (see forms/TEMPLATES.md).
"""

HEADER = (
    r"{\rtf1\ansi\ansicpg1252\deff4\deflang1033\uc1" "\r\n"
    r"{\fonttbl{\f0\froman\fcharset0 Times New Roman;}{\f1\froman\fcharset2 Symbol;}"
    r"{\f2\fnil\fcharset2 Wingdings;}{\f3\fmodern\fcharset0 Courier New;}"
    r"{\f4\fswiss\fcharset0 Arial;}}" "\r\n"
    r"{\colortbl;\red255\green0\blue0;\red0\green0\blue0;}" "\r\n"
    r"\paperw12240\paperh15840\margl1080\margr1080\margt720\margb360\widowctrl" "\r\n"
    r"\sectd\pgwsxn12240\pghsxn15840\marglsxn1080\margrsxn1080\margtsxn720\margbsxn360" "\r\n"
    # The body marker: hidden, so the first page of a document shows nothing of it.
    r"\v\'b7\v0" "\r\n"
)

# The width between the margins, in twips.
TEXT_WIDTH = 12240 - 2 * 1080


def template(body_lines):
    """A whole template: the header, the body and the closing brace, CR LF line ends."""
    return HEADER + "\r\n".join(body_lines) + "\r\n}\r\n"


def paragraph(text, size=20, bold=False, align="l", space_after=0):
    return (r"\pard\plain\f4\fs%d\q%s\sa%d %s%s%s\par" %
            (size, align, space_after, r"\b " if bold else "", text, r"\b0 " if bold else ""))


def table_row(cells, widths, size=18, bold=False, border_bottom=False, height=0):
    """One table row; cells are texts (with markers), widths in twips. A positive height is the
    row's least height; a negative one its exact height (text that does not fit is cut, so the
    row can never push the page onto a second sheet)."""
    out = [r"\trowd\trgaph60\trleft0" + (r"\trrh%d" % height if height else "")]
    right = 0
    for width in widths:
        right += width
        border = r"\clbrdrb\brdrs\brdrw10" if border_bottom else ""
        out.append(r"%s\clvertalt\cellx%d" % (border, right))
    row = "".join(out)
    body = "".join(r"\pard\intbl\plain\f4\fs%d %s%s%s\cell " % (
        size, r"\b " if bold else "", cell, r"\b0 " if bold else "") for cell in cells)
    return row + "\r\n" + body + r"\row"


def write(path, text):
    with open(path, "wb") as f:
        f.write(text.encode("ascii"))
