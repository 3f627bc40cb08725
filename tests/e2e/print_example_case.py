#!/usr/bin/env python3
"""Prints the example case with tolvane5-cli and proves the result: the RTF is sound (one
balanced group, escaped braces not counted, no marker left, ASCII only), LibreOffice converts it
to PDF, the PDF has one page per page break plus one, and the names, amounts and dates of the
case stand on the pages where the RTF puts them.

Two runs: the three worksheet printouts, each on pages of its own, and every print box
whose templates are installed (a box is tried alone first; one whose template or page data file
is not installed yet is left out), so the test grows with the form templates.

    print_example_case.py TOLVANE5_CLI EXAMPLE.tl5

With TOLVANE5_E2E_KEEP set to a folder, the RTF and PDF files are copied there for a look.
"""
import datetime
import os
import re
import shutil
import subprocess
import sys
import tempfile

WORKSHEETS = ["KinWk", "AccountingWk", "TimeWk"]

# The headings of the worksheet printouts, and what else each of them shows of the example case
# (the case's own figures come from its RTF: every piece of text the RTF puts on a page must be
# printed on that page).
WORKSHEET_PAGES = [
    ("Kin, Survivors and Claimants", ["Whitcombe"]),
    ("Accounting Worksheet", ["Gross Settlement"]),
    ("Time and Services Worksheet", []),
]
AMOUNT = re.compile(r"\$?\d{1,3}(?:,\d{3})*\.\d\d")
DATE = re.compile(r"\b\d{1,2}/\d{1,2}/\d{4}\b")

CONTROL_WORD = re.compile(r"([a-z]+)(-?\d+)? ?")
MARKER = re.compile(r"/[\r\n]*[*<$#+@%&^][\r\n]*\d[\r\n]*\d?[\r\n]*\d?[\r\n]*/")


class Failure(Exception):
    pass


def run(args, **kwargs):
    return subprocess.run(args, capture_output=True, text=True, **kwargs)


# Groups whose text is no printed text: tables of the header, document information, pictures.
DESTINATIONS = {"fonttbl", "colortbl", "stylesheet", "info", "pict", "listtable",
                "listoverridetable", "rsidtbl", "generator", "xmlnstbl", "themedata",
                "datastore", "latentstyles", "header", "footer", "headerl", "headerr",
                "footerl", "footerr", "fldinst"}
# Control words that stand for a character.
SYMBOLS = {"ldblquote": "\u201c", "rdblquote": "\u201d", "lquote": "\u2018", "rquote": "\u2019",
           "emdash": "\u2014", "endash": "\u2013", "bullet": "\u2022", "emspace": " ",
           "enspace": " ", "qmspace": " "}
# Control words that end a piece of text: a paragraph, a cell, a row, a line or a tab.
BREAKS = {"par", "cell", "row", "line", "tab", "sect", "nestcell", "nestrow"}


def read_rtf(data):
    """Reads an RTF document. Returns, for each page (the document split at its \\page control
    words), the pieces of visible text (split at paragraphs, cells, lines and tabs), and the
    number of page breaks. Raises Failure when the document is not sound."""
    for offset, byte in enumerate(data):
        if byte >= 128:
            raise Failure(f"byte {byte} at offset {offset} is not ASCII")
    text = data.decode("ascii")
    if not text.startswith("{\\rtf1"):
        raise Failure("the document does not begin with {\\rtf1")
    marker = MARKER.search(text)
    if marker:
        raise Failure(f"a marker is left: {marker.group(0)!r} at offset {marker.start()}")

    # Check boxes print as glyphs of the Wingdings font, not as text.
    boxes = re.search(r"\\f(\d+)[^;{}]*Wingdings", text)
    box_font = boxes.group(1) if boxes else None
    pages = [[""]]
    skip, hidden, font = False, False, None
    stack = []
    group_start = False

    def put(chars):
        if not skip and not hidden and (font is None or font != box_font):
            pages[-1][-1] += chars

    i = 0
    n = len(text)
    while i < n:
        c = text[i]
        if c == "\\":
            if i + 1 >= n:
                raise Failure("the document ends in a lone backslash")
            d = text[i + 1]
            starts_group, group_start = group_start, False
            if d in "{}\\":
                put(d)
                i += 2
            elif d.isalpha():
                word = CONTROL_WORD.match(text, i + 1)
                if not word:
                    raise Failure(f"bad control word at offset {i}")
                name, number = word.group(1), word.group(2)
                i = word.end()
                if starts_group and name in DESTINATIONS:
                    skip = True
                elif name == "page" and number is None and not skip:
                    pages.append([""])
                elif name in BREAKS:
                    if not skip:
                        pages[-1].append("")
                elif name == "v":
                    hidden = number != "0"
                elif name in SYMBOLS:
                    put(SYMBOLS[name])
                elif name == "plain":
                    hidden, font = False, None
                elif name == "f" and number is not None:
                    font = number
                elif name == "u" and number is not None:
                    if i >= n or text[i] != "?":
                        raise Failure(f"\\u{number} at offset {word.start()} lacks its ?")
                    put(chr(int(number) & 0xFFFF))
                    i += 1
                elif name == "bin":
                    raise Failure("binary data in the document")
            elif d == "'":
                if not re.fullmatch(r"[0-9a-fA-F]{2}", text[i + 2:i + 4]):
                    raise Failure(f"bad hex escape at offset {i}")
                put(bytes([int(text[i + 2:i + 4], 16)]).decode("cp1252"))
                i += 4
            else:
                if d == "*" and starts_group:
                    skip = True
                elif d == "~":
                    put(" ")
                i += 2
        elif c == "{":
            stack.append((skip, hidden, font))
            group_start = True
            i += 1
        elif c == "}":
            if not stack:
                raise Failure(f"a closing brace without its group at offset {i}")
            skip, hidden, font = stack.pop()
            group_start = False
            i += 1
            if not stack and text[i:].strip():
                raise Failure(f"text after the document group closes at offset {i}")
        else:
            if c not in "\r\n":
                group_start = False
                put(c)
            i += 1
    if stack:
        raise Failure(f"{len(stack)} groups are not closed")
    pieces = [[" ".join(piece.split()) for piece in page] for page in pages]
    return [[piece for piece in page if piece] for page in pieces], len(pages) - 1


def squeeze(text):
    return " ".join(text.split())


def pdf_pages(pdf):
    info = run(["pdfinfo", pdf])
    if info.returncode != 0:
        raise Failure(f"pdfinfo failed: {info.stderr}")
    count = int(re.search(r"^Pages:\s+(\d+)", info.stdout, re.M).group(1))
    texts = []
    for page in range(1, count + 1):
        out = run(["pdftotext", "-f", str(page), "-l", str(page), pdf, "-"])
        if out.returncode != 0:
            raise Failure(f"pdftotext failed on page {page}: {out.stderr}")
        texts.append(squeeze(out.stdout))
    return texts


def print_case(cli, case, forms, work, name, pdf=True):
    rtf = os.path.join(work, name + ".rtf")
    args = [cli, "print", case, "--forms", ",".join(forms), "-o", rtf]
    if pdf:
        args += ["--pdf", os.path.join(work, name + ".pdf")]
    before = datetime.date.today()
    result = run(args)
    after = datetime.date.today()
    if result.returncode != 0:
        why = ""
        if os.path.exists(rtf):
            with open(rtf, "rb") as f:
                try:
                    read_rtf(f.read())
                except Failure as failure:
                    why = f" (its RTF is not sound: {failure})"
        raise Failure(f"{' '.join(args)} failed ({result.returncode}){why}: {result.stderr}")
    with open(rtf, "rb") as f:
        data = f.read()
    return data, {f"{d.month}/{d.day}/{d.year}" for d in (before, after)}


def bare(text):
    return "".join(text.split())


def printed_in_order(piece, page):
    """Whether the words of a piece of text stand on the page in their order. Other text may
    come between them (pdftotext reads a number in the margin or a neighbouring cell into a
    paragraph) and line breaks and leaders may touch them."""
    at = 0
    for word in piece.split():
        found = page.find(word, at)
        if found < 0:
            return False
        at = found + len(word)
    return True


def check_document(data, pdf, label):
    """The RTF is sound, the PDF has a page per break plus one, and every piece of text that the
    RTF puts on a page is printed on that page. Returns the PDF's page texts and the RTF's pieces
    of text per page."""
    try:
        rtf_pages, breaks = read_rtf(data)
    except Failure as failure:
        raise Failure(f"{label}: the RTF is not sound: {failure}")
    printed = pdf_pages(pdf)
    if len(printed) != breaks + 1:
        raise Failure(f"{label}: the PDF has {len(printed)} pages for {breaks} page breaks")
    for number, (pieces, page) in enumerate(zip(rtf_pages, printed), 1):
        missing = [piece for piece in pieces if not printed_in_order(piece, bare(page))]
        if missing:
            raise Failure(f"{label}: page {number} does not print {missing}: {page}")
    return printed, rtf_pages


# Tokens of the RTF that matter for check boxes: an escaped backslash (so that a "\page" the
# user typed, which the merge escapes, is no page break), a page break, and a box as the merge
# writes it.
BOX_TOKENS = re.compile(r"\\\\|\\page(?![a-z])|\\f(\d+) \\fs20 ([xo])")
# The code points of the symbol font under which the PDF keeps a ticked and an empty box.
TICKED, EMPTY = "\uf078", "\uf06f"


def check_boxes(data, pdf, printed, label):
    """Every check box prints as a glyph of the check-box font, embedded in the PDF, and a
    ticked and an empty box as two different glyphs: each page of the PDF holds as many ticked
    and empty boxes as the RTF puts on it. Returns the numbers of ticked and empty boxes."""
    text = data.decode("ascii")
    font = re.search(r"\\f(\d+)[^;{}]*Wingdings", text)
    if not font:
        raise Failure(f"{label}: the font table names no Wingdings for the check boxes")
    pages = [[0, 0]]
    for token in BOX_TOKENS.finditer(text):
        if token.group(0).startswith("\\page"):
            pages.append([0, 0])
        elif token.group(1) == font.group(1):
            pages[-1][token.group(2) == "o"] += 1
    if len(pages) != len(printed):
        raise Failure(f"{label}: {len(pages)} pages of boxes for {len(printed)} printed pages")
    for number, ((ticked, empty), page) in enumerate(zip(pages, printed), 1):
        shown = (page.count(TICKED), page.count(EMPTY))
        if shown != (ticked, empty):
            raise Failure(f"{label}: page {number} prints {shown[0]} ticked and {shown[1]} "
                          f"empty boxes for the RTF's {ticked} and {empty}: {page}")
    total = [sum(counts) for counts in zip(*pages)]
    if not all(total):
        raise Failure(f"{label}: the case prints {total[0]} ticked and {total[1]} empty boxes; "
                      f"it needs both to show that they differ")
    fonts = run(["pdffonts", pdf]).stdout
    if not re.search(r"^\S*Tolvane5CheckBoxes\s.*\byes\s+yes\b", fonts, re.M):
        raise Failure(f"{label}: the check-box font is not embedded in the PDF:\n{fonts}")
    return total


def installed_boxes(cli, case, work):
    """Every print box of the program whose templates and page data files are installed."""
    listing = run([cli, "print", case, "--forms", "NoSuchForm", "-o",
                   os.path.join(work, "none.rtf")])
    found = re.search(r"the forms are: (.*)", listing.stderr)
    if listing.returncode != 2 or not found:
        raise Failure(f"the print command does not list its forms: {listing.stderr}")
    boxes = [name.strip() for name in found.group(1).split(",")]
    installed, missing = [], []
    for box in boxes:
        result = run([cli, "print", case, "--forms", box, "-o",
                      os.path.join(work, "box.rtf")])
        if result.returncode == 0:
            installed.append(box)
        elif result.returncode == 1 and "could not be read: it is missing" in result.stderr:
            missing.append(box)
        else:
            raise Failure(f"printing {box} alone failed ({result.returncode}): {result.stderr}")
    print(f"boxes with installed templates: {', '.join(installed)}")
    if missing:
        print(f"boxes whose templates are not installed yet: {', '.join(missing)}")
    return installed


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    cli, case = sys.argv[1:3]
    for tool in ("soffice", "pdfinfo", "pdftotext", "pdffonts"):
        if not shutil.which(tool):
            raise Failure(f"{tool} is missing (run scripts/setup)")
    work = tempfile.mkdtemp(prefix="tolvane5-print-")
    try:
        # The worksheet printouts: kin, accounting and time, each on one page or more.
        data, dates = print_case(cli, case, WORKSHEETS, work, "worksheets")
        printed, rtf_pages = check_document(data, os.path.join(work, "worksheets.pdf"),
                                            "worksheets")
        headings = [heading for heading, _ in WORKSHEET_PAGES]
        order = []
        for number, page in enumerate(printed, 1):
            shown = [heading for heading in headings if heading in page]
            if len(shown) != 1:
                raise Failure(f"worksheet page {number} shows the headings {shown}: {page}")
            order.append(headings.index(shown[0]))
            if f"Client file: {os.path.basename(case)}" not in page:
                raise Failure(f"worksheet page {number} lacks the file name: {page}")
            if not any(f"Printed {d}" in page for d in dates):
                raise Failure(f"worksheet page {number} lacks the date: {page}")
        if sorted(order) != order or set(order) != {0, 1, 2}:
            raise Failure(f"the worksheet printouts come in the order {order}")
        for kind, (heading, texts) in enumerate(WORKSHEET_PAGES):
            pages = [printed[i] for i, k in enumerate(order) if k == kind]
            # The rows of the case: amounts on the kin and accounting lists, dates of birth and
            # of service on the kin and time lists.
            rows = " ".join(" ".join(rtf_pages[i][3:]) for i, k in enumerate(order) if k == kind)
            for text in texts:
                if not any(text in page for page in pages):
                    raise Failure(f"{heading!r} does not show {text!r}")
            if kind in (0, 1) and not AMOUNT.search(rows):
                raise Failure(f"{heading!r} lists no amount")
            if kind in (0, 2) and not DATE.search(rows):
                raise Failure(f"{heading!r} lists no date")
        print(f"the worksheet printouts print on their pages: {order}")

        # Every box whose templates are installed, in one document.
        boxes = installed_boxes(cli, case, work)
        if boxes != WORKSHEETS:
            data, _ = print_case(cli, case, boxes, work, "all")
            printed, rtf_pages = check_document(data, os.path.join(work, "all.pdf"), "all")
            # The worksheet printouts come as in their own run, after the general information
            # and before the forms.
            numbers = [[i for i, page in enumerate(printed, 1) if heading in page]
                       for heading in headings]
            flat = [i for pages in numbers for i in pages]
            first = 2 if "GeneralInformation" in boxes else 1
            if flat != list(range(first, first + len(order))):
                raise Failure(f"the worksheet printouts stand on the pages {numbers}")
            ticked, empty = check_boxes(data, os.path.join(work, "all.pdf"), printed, "all")
            print(f"every installed box prints: {len(printed)} pages, {ticked} ticked and "
                  f"{empty} empty boxes, each as its own glyph of the check-box font")
    finally:
        keep = os.environ.get("TOLVANE5_E2E_KEEP")
        if keep:
            os.makedirs(keep, exist_ok=True)
            for name in os.listdir(work):
                if name.endswith((".rtf", ".pdf")):
                    shutil.copy(os.path.join(work, name), keep)
        shutil.rmtree(work, ignore_errors=True)
    print("print_example_case: the example case prints soundly")


if __name__ == "__main__":
    try:
        main()
    except Failure as failure:
        print(f"print_example_case: {failure}", file=sys.stderr)
        sys.exit(1)
