"""Builds page screens (data/PSF/pageN.psf, Qt Designer XML) from a short description.

A page's screen script lists its sections and fields in the order of the printed form; the kind
of each field (text, amount, check box ...) and whether a calculation fills it come from the
page's answer map, so a screen cannot bind an answer differently from the map. The layout is
absolute: one column of labelled fields, 800 pixels wide, in the house look:

    from screen_builder import Screen
    s = Screen(1, "Form 14.0", "Application to Approve Settlement and Distribution ...")
    s.section("Settlement")
    s.check_amounts(4, "The total settlement is", [5])
    s.write()
"""
import html
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from formmaps import EDIT_KIND, read_map  # noqa: E402
from layoutfacts import PANEL_HEIGHT  # noqa: E402

WIDTH = 800
MARGIN = 24
LABEL_WIDTH = 330
FIELD_X = MARGIN + LABEL_WIDTH + 12
FIELD_WIDTH = WIDTH - FIELD_X - MARGIN - 34  # room for a help button
ROW = 24
GAP = 5
HELP_SIZE = 22
AMOUNT_WIDTH = 150

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "PSF")


def _esc(text):
    return html.escape(text, quote=False)


class Widget:
    def __init__(self, cls, name, x, y, w, h, props=None, dynamic=None, children=None):
        self.cls, self.name = cls, name
        self.geometry = (x, y, w, h)
        self.props = props or []        # (name, xml value)
        self.dynamic = dynamic or []    # (name, xml value), written with stdset="0"
        self.children = children or []

    def xml(self, indent):
        pad = " " * indent
        out = [f'{pad}<widget class="{self.cls}" name="{self.name}">']
        x, y, w, h = self.geometry
        out.append(f"{pad} <property name=\"geometry\"><rect><x>{x}</x><y>{y}</y>"
                   f"<width>{w}</width><height>{h}</height></rect></property>")
        for name, value in self.props:
            out.append(f'{pad} <property name="{name}">{value}</property>')
        for name, value in self.dynamic:
            out.append(f'{pad} <property name="{name}" stdset="0">{value}</property>')
        for child in self.children:
            out.extend(child.xml(indent + 1))
        out.append(f"{pad}</widget>")
        return out


def string(text):
    return f'<string notr="true">{_esc(text)}</string>'


def number(value):
    return f"<number>{value}</number>"


def font(size=None, bold=False, italic=False):
    parts = []
    if size:
        parts.append(f"<pointsize>{size}</pointsize>")
    if bold:
        parts.append("<bold>true</bold>")
    if italic:
        parts.append("<italic>true</italic>")
    return "<font>" + "".join(parts) + "</font>"


class Screen:
    def __init__(self, page, form, title, caption=True):
        """A page screen: the form's number and title at the top, then, on form pages, the court
        caption (the label that shows PROBATE COURT OF ... COUNTY, OHIO, and the case)."""
        self.page = page
        self.map = read_map(page)
        self.widgets = []
        self.y = MARGIN
        self.count = 0
        self.used = set()
        self._label(form, MARGIN, self.y, WIDTH - 2 * MARGIN, 22, size=13, bold=True)
        self.y += 24
        self._label(title, MARGIN, self.y, WIDTH - 2 * MARGIN, 40, size=11, wrap=True)
        self.y += 46
        if caption:
            self.caption()

    # -- building blocks -------------------------------------------------------------------

    def _name(self, prefix):
        self.count += 1
        return f"{prefix}{self.count}"

    def _label(self, text, x, y, w, h, size=None, bold=False, italic=False, wrap=False,
               tag=0, align=None, style=None):
        props = [("text", string(text))]
        if size or bold or italic:
            props.append(("font", font(size, bold, italic)))
        if wrap:
            props.append(("wordWrap", "<bool>true</bool>"))
        if align:
            props.append(("alignment", f"<set>{align}</set>"))
        dynamic = [("Tag", number(tag))] if tag else []
        if style:
            dynamic.append(("styleName", string(style)))
        widget = Widget("QLabel", self._name("lbl"), x, y, w, h, props, dynamic)
        self.widgets.append(widget)
        return widget

    def _entry(self, index, kinds):
        entry = self.map.get(index)
        if entry is None:
            raise SystemExit(f"page {self.page}: answer {index} is not in the map")
        if entry.kind not in kinds:
            raise SystemExit(f"page {self.page}: answer {index} is {entry.kind}, not {kinds}")
        if index in self.used:
            raise SystemExit(f"page {self.page}: answer {index} is on the screen twice")
        self.used.add(index)
        return entry

    def _help(self, text, x, y, tag, subject=None):
        """A help button with its callout, a hidden frame that explains the field. A screen
        reader calls the button "Help on" the field's name (by default the meaning of answer
        tag - 1, the one the button belongs to), never only "?"."""
        if subject is None:
            subject = self.map[tag - 1].meaning
        self._describe(tag - 1, text)
        callout = Widget("QFrame", self._name("callout"), -300, HELP_SIZE, 320, 86,
                         [("visible", "<bool>false</bool>"),
                          ("frameShape", "<enum>QFrame::Box</enum>")],
                         [("styleName", string("Callout"))],
                         [Widget("QLabel", self._name("lbl"), 8, 6, 304, 74,
                                 [("text", string(text)), ("wordWrap", "<bool>true</bool>")])])
        button = Widget("QPushButton", self._name("btnHelp"), x, y, HELP_SIZE, HELP_SIZE,
                        [("text", string("?")), ("toolTip", string(text)),
                         ("accessibleName", string(f"Help on {subject}")),
                         ("accessibleDescription", string(text)),
                         ("focusPolicy", "<enum>Qt::NoFocus</enum>")],
                        [("Tag", number(tag))], [callout])
        self.widgets.append(button)

    def _describe(self, index, text):
        """Gives the field of answer `index`, when it stands before its help button, the help
        text as its accessible description: a screen reader reads it after the name."""
        for widget in self.widgets:
            tag = next((int(v[len("<number>"):-len("</number>")]) for n, v in widget.dynamic
                        if n == "Tag"), None)
            if tag is None or widget.cls not in ("QLineEdit", "QPlainTextEdit", "QCheckBox"):
                continue
            if tag % 1000 == index and not any(n == "accessibleDescription"
                                               for n, _ in widget.props):
                widget.props.append(("accessibleDescription", string(text)))
                return

    def _style(self, entry, check=False):
        if entry.filled_by == "calc-override":
            return "CheckBoxOverrideable" if check else "EditOverrideable"
        if entry.filled_by == "calc":
            return None if check else "EditReadOnly"
        return None

    @staticmethod
    def _field_properties(entry):
        """What the program knows of a field beyond its Tag: its name in a lawyer's words (for
        messages and screen readers) and, for a date, that it holds one."""
        dynamic = [("entryFormat", string("date"))] if entry.kind == "date" else []
        return [("accessibleName", string(entry.meaning))], dynamic

    def _edit(self, index, x, y, w, align_right=None, first=False):
        entry = self._entry(index, {"text", "date", "amount", "percent", "whole", "number",
                                    "caption"})
        kind = EDIT_KIND[entry.kind]
        tag = kind * 1000 + index
        if first and tag != 1000:
            raise SystemExit(f"page {self.page}: only the text field of answer 0 takes the focus")
        props = []
        if align_right or (align_right is None and kind in (2, 3, 4)):
            props.append(("alignment", "<set>Qt::AlignRight|Qt::AlignVCenter</set>"))
        dynamic = [("Tag", number(tag))]
        style = self._style(entry)
        if style:
            dynamic.append(("styleName", string(style)))
        named, formatted = self._field_properties(entry)
        self.widgets.append(Widget("QLineEdit", self._name("edt"), x, y, w, ROW, props + named,
                                   dynamic + formatted))
        return entry

    # -- what a screen script uses ----------------------------------------------------------

    def caption(self):
        """The court caption: the court line, the matter and the case number, as the form's
        calculated caption answers hold them."""
        self._label("", MARGIN, self.y, WIDTH - 2 * MARGIN, 22, size=11, bold=True, tag=-1,
                    align="Qt::AlignHCenter|Qt::AlignVCenter")
        self.y += 24
        self._label("", MARGIN, self.y, WIDTH - 2 * MARGIN - 220, 22, size=10, tag=3)
        self._label("", WIDTH - MARGIN - 210, self.y, 210, 22, size=10, tag=1,
                    align="Qt::AlignRight|Qt::AlignVCenter")
        for index in (0, 1, 2, 3):
            if index in self.map:
                self.used.add(index)
        self.y += 34

    def section(self, text):
        self.y += 6
        self._label(text, MARGIN, self.y, WIDTH - 2 * MARGIN, 22, size=11, bold=True,
                    style="SectionHeading")
        self.y += 26

    def note(self, text, lines=2):
        height = 18 * lines
        self._label(text, MARGIN, self.y, WIDTH - 2 * MARGIN, height, italic=True, wrap=True)
        self.y += height + GAP

    def _help_for(self, entry, help_text):
        if help_text is None and entry.calculated:
            help_text = entry.meaning
        return help_text

    def field(self, index, label, width=None, help=None, first=False):
        """A labelled edit; its kind and look come from the map."""
        entry = self.map.get(index)
        self._label(label, MARGIN, self.y, LABEL_WIDTH, ROW, wrap=len(label) > 48)
        entry = self._edit(index, FIELD_X, self.y, width or FIELD_WIDTH, first=first)
        help_text = self._help_for(entry, help)
        if help_text:
            self._help(help_text, FIELD_X + (width or FIELD_WIDTH) + 8, self.y + 2, index + 1,
                       entry.meaning)
        self.y += ROW + GAP

    def fields(self, items):
        for item in items:
            self.field(*item)

    def check(self, index, label, help=None, indent=0, width=None):
        entry = self._entry(index, {"check"})
        dynamic = [("Tag", number(index))]
        style = self._style(entry, check=True)
        if style:
            dynamic.append(("styleName", string(style)))
        x = MARGIN + indent
        self.widgets.append(Widget("QCheckBox", self._name("cbx"), x, self.y,
                                   width or WIDTH - MARGIN - x - 34, ROW,
                                   [("text", string(label))], dynamic))
        help_text = self._help_for(entry, help)
        if help_text:
            self._help(help_text, WIDTH - MARGIN - HELP_SIZE, self.y + 2, index + 1, label)
        self.y += ROW + GAP

    def check_amounts(self, check_index, label, amounts, help=None):
        """A check box that switches on amount lines: [(index, label), ...] or [index]. A single
        amount without a label of its own stands on the check box's row, at the right."""
        if len(amounts) == 1 and not isinstance(amounts[0], tuple):
            amount_x = WIDTH - MARGIN - 34 - AMOUNT_WIDTH
            self.check(check_index, label, help=help, width=amount_x - MARGIN - 8)
            self.y -= ROW + GAP
            self._amount(amounts[0], amount_x)
            return
        self.check(check_index, label, help=help)
        amount_x = WIDTH - MARGIN - 34 - AMOUNT_WIDTH
        for item in amounts:
            index, text = item if isinstance(item, tuple) else (item, "Amount")
            self._label(text, MARGIN + 28, self.y, amount_x - MARGIN - 36, ROW)
            self._amount(index, amount_x)

    def _amount(self, index, x):
        entry = self._edit(index, x, self.y, AMOUNT_WIDTH)
        help_text = self._help_for(entry, None)
        if help_text:
            self._help(help_text, x + AMOUNT_WIDTH + 8, self.y + 1, index + 1, entry.meaning)
        self.y += ROW + GAP

    def memo(self, index, label, lines=3, tab_moves_on=False):
        """A memo of several lines. With `tab_moves_on` the Tab key leaves it for the next field,
        as in every other field of the page, instead of typing a tab into the answer."""
        self._entry(index, {"memo"})
        height = 18 * lines + 8
        self._label(label, MARGIN, self.y, LABEL_WIDTH, ROW)
        props = [("tabChangesFocus", "<bool>true</bool>")] if tab_moves_on else []
        named, _ = self._field_properties(self.map[index])
        self.widgets.append(Widget("QPlainTextEdit", self._name("mem"), FIELD_X, self.y,
                                   FIELD_WIDTH, height, props + named, [("Tag", number(index))]))
        self.y += height + GAP

    def radio(self, index, label, indent=0):
        self._entry(index, {"radio"})
        x = MARGIN + indent
        self.widgets.append(Widget("QRadioButton", self._name("rbtn"), x, self.y,
                                   WIDTH - MARGIN - x, ROW, [("text", string(label))],
                                   [("Tag", number(index))]))
        self.y += ROW + GAP

    def table(self, headers, widths, rows, row_labels=None, help=None):
        """A table of fields: rows of answer indices (None for an empty cell), one header per
        column. Used for the persons of the lists. `help` explains the table by a help button
        beside its headers (e.g. where a calculation fills its rows)."""
        x0 = MARGIN + (36 if row_labels else 0)
        x = x0
        for header, width in zip(headers, widths):
            self._label(header, x, self.y, width, 20, bold=True)
            x += width + 4
        if help:
            first = next(index for row in rows for index in row if index is not None)
            self._help(help, x + 4, self.y - 1, first + 1, "the table " + " / ".join(headers))
        self.y += 22
        for r, row in enumerate(rows):
            if row_labels:
                self._label(row_labels[r], MARGIN, self.y, 32, 22)
            x = x0
            for index, width in zip(row, widths):
                if index is not None:
                    entry = self._entry(index, {"text", "date", "amount", "caption", "check"})
                    if entry.kind == "check":
                        self.widgets.append(Widget("QCheckBox", self._name("cbx"), x, self.y,
                                                   width, 22,
                                                   [("accessibleName", string(entry.meaning))],
                                                   [("Tag", number(index))]))
                    else:
                        kind = EDIT_KIND[entry.kind]
                        dynamic = [("Tag", number(kind * 1000 + index))]
                        style = self._style(entry)
                        if style:
                            dynamic.append(("styleName", string(style)))
                        props = ([("alignment", "<set>Qt::AlignRight|Qt::AlignVCenter</set>")]
                                 if kind == 2 else [])
                        named, formatted = self._field_properties(entry)
                        self.widgets.append(Widget("QLineEdit", self._name("edt"), x, self.y,
                                                   width, 22, props + named,
                                                   dynamic + formatted))
                x += width + 4
            self.y += 24
        self.y += GAP

    def space(self, pixels=8):
        self.y += pixels

    # -- output ----------------------------------------------------------------------------

    def xml(self):
        height = PANEL_HEIGHT[self.page]
        if self.y + MARGIN > height:
            raise SystemExit(f"page {self.page}: the screen needs {self.y + MARGIN} pixels, "
                             f"the page panel has {height}")
        root = Widget("QWidget", f"page{self.page}", 0, 0, WIDTH, height, [], [],
                      self.widgets)
        lines = ['<?xml version="1.0" encoding="UTF-8"?>', '<ui version="4.0">',
                 f" <class>page{self.page}</class>"]
        lines += root.xml(1)
        lines.append("</ui>")
        return "\n".join(lines) + "\n"

    def write(self, number=None, out=OUT):
        """Writes pageN.psf; N is the page number unless a layout page (20, 21) is written."""
        number = self.page if number is None else number
        path = os.path.join(out, f"page{number}.psf")
        with open(path, "w", encoding="utf-8") as f:
            f.write(self.xml())
        return path
