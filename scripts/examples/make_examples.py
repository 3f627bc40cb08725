#!/usr/bin/env python3
"""Writes the example cases of data/examples from the facts below.

Each case starts from the client file of a new, empty case (tolvane5-cli new) and sets answers
by page, copy and index, and the three worksheets row by row. Run it again after changing a case:

    scripts/examples/make_examples.py build/bin/tolvane5-cli data/examples
"""
import pathlib
import subprocess
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from clientfile import ClientFile  # noqa: E402
from cases import EXAMPLES  # noqa: E402


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: make_examples.py PATH/TO/tolvane5-cli OUTPUT-FOLDER")
    cli, out = sys.argv[1], pathlib.Path(sys.argv[2])
    out.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        empty = pathlib.Path(tmp) / "empty.tl5"
        subprocess.run([cli, "new", str(empty)], check=True)
        for name, build in EXAMPLES.items():
            case = ClientFile.read(empty)
            build(case)
            case.write(out / name)
            # A written case must read back unchanged through the program itself.
            again = pathlib.Path(tmp) / name
            subprocess.run([cli, "resave", str(out / name), str(again)], check=True)
            if again.read_bytes() != (out / name).read_bytes():
                sys.exit(f"{name} does not survive a resave")
            print(f"wrote {out / name}")


if __name__ == "__main__":
    main()
