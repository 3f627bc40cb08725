#!/usr/bin/env python3
"""Builds the installed data of the forms from forms/: the page screens (data/PSF), the page
templates (data/RTF) and the page data files (data/DAT), and the program's headers of the answer
names and the layout facts (src/core/answers/answernames.h, layoutfacts.h) and the table of the
answer maps that the review of a case reads (src/core/review/mappedanswertable.cpp).

Each page has a script forms/pages/pageNN.py that defines SCREENS and TEMPLATES, dictionaries
from the installed file's name to a function that returns its text:

    SCREENS = {"page1.psf": screen}
    TEMPLATES = {"PAGE1.RTF": template}

Run it after changing a map or a page script; the output is committed:

    /usr/bin/python3 scripts/forms/make_forms.py
"""
import importlib.util
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, HERE)


def load(path):
    spec = importlib.util.spec_from_file_location(os.path.basename(path)[:-3], path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def write(path, text):
    data = text.encode("ascii") if path.upper().endswith(".RTF") else text.encode("utf-8")
    with open(path, "wb") as f:
        f.write(data)


def main():
    pages = os.path.join(ROOT, "forms", "pages")
    wanted = set(sys.argv[1:])
    for name in sorted(os.listdir(pages)):
        if not re.fullmatch(r"page\d\d\.py", name) or (wanted and name[4:6] not in wanted):
            continue
        module = load(os.path.join(pages, name))
        for file_name, build in getattr(module, "SCREENS", {}).items():
            write(os.path.join(ROOT, "data", "PSF", file_name), build())
        for file_name, build in getattr(module, "TEMPLATES", {}).items():
            write(os.path.join(ROOT, "data", "RTF", file_name), build())
        print("built", name)
    subprocess.run([sys.executable, os.path.join(HERE, "make_page_data.py"),
                    os.path.join(ROOT, "forms", "maps"), os.path.join(ROOT, "data", "DAT")],
                   check=True)
    subprocess.run([sys.executable, os.path.join(HERE, "make_headers.py")], check=True)
    subprocess.run([sys.executable, os.path.join(HERE, "make_answer_table.py")], check=True)


if __name__ == "__main__":
    main()
