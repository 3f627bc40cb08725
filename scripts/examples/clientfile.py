"""A small reader and writer of client files, for building example and test cases."""
import json
import pathlib

# The answers of every page, as the forms' layout file gives them to the program.
_LAYOUT = pathlib.Path(__file__).resolve().parents[2] / "forms" / "layout.json"
_PAGES = sorted(json.loads(_LAYOUT.read_text(encoding="utf-8"))["pages"], key=lambda p: p["page"])
PAGE_COUNT = len(_PAGES)
LAST_ANSWER = [p["lastAnswer"] for p in _PAGES]
SECTIONS = [("Accounting Worksheet - ***************", 4),
            ("Kin Worksheet - ***************", 13),
            ("Time Worksheet - ***************", 4)]


class ClientFile:
    def __init__(self):
        self.head = []          # program name and version lines
        self.copy_counts = [0, 0, 0]   # form 15.7, form 22.3, confidential sheets
        self.page_counts = [0] * PAGE_COUNT
        self.answers = {}       # (page, copy) -> list of [text, flag]
        self.worksheets = {}    # section header -> list of rows (lists of cells)

    @staticmethod
    def read(path):
        lines = path.read_bytes().decode("cp1252").split("\r\n")
        case = ClientFile()
        case.head = lines[0:2]
        case.copy_counts = [int(x) for x in lines[2:5]]
        case.page_counts = [int(x) for x in lines[6:46]]
        pos = 47
        for page in range(PAGE_COUNT):
            for copy in range(case.page_counts[page] + 1):
                pos += 1
                n = LAST_ANSWER[page] + 1
                case.answers[(page, copy)] = [[lines[pos + 2 * i], lines[pos + 2 * i + 1]]
                                              for i in range(n)]
                pos += 2 * n
        for header, columns in SECTIONS:
            rows = int(lines[pos + 4])
            pos += 5
            cells = lines[pos:pos + columns * rows]
            pos += columns * rows
            case.worksheets[header] = [[cells[c * rows + r] for c in range(columns)]
                                       for r in range(rows)]
        return case

    def set(self, page, index, text, copy=0, overridden=False):
        if copy > self.page_counts[page]:
            for c in range(self.page_counts[page] + 1, copy + 1):
                self.answers[(page, c)] = [["", "0"] for _ in range(LAST_ANSWER[page] + 1)]
            self.page_counts[page] = copy
        self.answers[(page, copy)][index] = [text, "1" if overridden else "0"]

    def set_many(self, page, values, copy=0):
        for index, text in values.items():
            self.set(page, index, text, copy)

    def set_worksheet(self, which, rows):
        header = {"accounting": SECTIONS[0][0], "kin": SECTIONS[1][0], "time": SECTIONS[2][0]}[which]
        columns = dict(SECTIONS)[header]
        self.worksheets[header] = [list(row) + [""] * (columns - len(row)) for row in rows]

    def write(self, path):
        out = list(self.head)
        out += [str(x) for x in self.copy_counts]
        out.append("***** Page Counts")
        out += [str(x) for x in self.page_counts]
        out.append("***** Page Data")
        for page in range(PAGE_COUNT):
            for copy in range(self.page_counts[page] + 1):
                out.append(f"***** Page {page}; Cont {copy}")
                for text, flag in self.answers[(page, copy)]:
                    out += [text, flag]
        for header, columns in SECTIONS:
            rows = self.worksheets[header]
            out += [header, "Column Count", str(columns), "Row Count", str(len(rows))]
            for c in range(columns):
                out += [row[c] for row in rows]
        path.write_bytes(("\r\n".join(out) + "\r\n").encode("cp1252"))
