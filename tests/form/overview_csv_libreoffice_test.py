#!/usr/bin/python3
"""The class overview's CSV as LibreOffice Calc opens it.

The overview of a small class, written by the program in German (';' and decimal comma) and in
English (',' and decimal point), goes through Calc's text import with the options its import
dialog comes with on a double click (tab, comma and semicolon all separate fields, '"' encloses
text, UTF-8, the user's locale), as tests/form/lab_csv_libreoffice_test.py does for the lab's
tables. Every line of text must stay one cell, though it holds commas and semicolons; the tables'
numbers must be number cells with exactly the values written, deviations with their sign; names
and file names text cells. Reports itself as skipped (exit 77) where LibreOffice is missing.

Usage: overview_csv_libreoffice_test.py WRITE_OVERVIEW_CSV
"""

import decimal
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lab_csv_libreoffice_test import OFFICE, cell_text, convert  # noqa: E402

D = decimal.Decimal
# The rows after the title, line by line: None for a blank row, else (kind, value) per cell,
# "s" a text cell and "f" a number cell.
EXPECTED = {
    "de": [
        [("s", "Dateien: 2; Werte: 3.")],
        [("s", "Klassencode der Dateien: RFE8CV.")],
        [("s", None)],  # the key's line, with commas: one cell
        [("s", None)],  # the spread's line, with commas and semicolons: one cell
        None,
        [("s", "Dateien")],
        [("s", "Datei"), ("s", "Name"), ("s", "Klassencode"), ("s", "Werte"), ("s", "Hinweis")],
        [("s", "a.csv"), ("s", None), ("s", "RFE8CV"), ("f", D(2))],
        [("s", "b.csv"), ("s", "Ben; Berg"), ("s", "RFE8CV"), ("f", D(1))],
        None,
        [("s", "Je Supernova")],
        [("s", "Supernova"), ("s", "Werte"), ("s", "Mittelwert von z"), ("s", "Streuung"),
         ("s", "w − 1"), ("s", "mittlere Abweichung")],
        [("s", "SN 1995K"), ("f", D(1)), ("f", D("0.48"))],
        [("s", "Unbekannte Supernova A"), ("f", D(2)), ("f", D("0.655")), ("f", D("0.021")),
         ("f", D("0.65")), ("f", D("0.005"))],
        None,
        [("s", "Werte der Schülerinnen und Schüler")],
        [("s", "Supernova"), ("s", "Name"), ("s", "Datei"), ("s", "z aus der Lichtkurve"),
         ("s", "Abweichung von w − 1")],
        [("s", "SN 1995K"), ("s", None), ("s", "a.csv"), ("f", D("0.48"))],
        [("s", "Unbekannte Supernova A"), ("s", None), ("s", "a.csv"), ("f", D("0.67")),
         ("f", D("0.02"))],
        [("s", "Unbekannte Supernova A"), ("s", "Ben; Berg"), ("s", "b.csv"), ("f", D("0.64")),
         ("f", D("-0.01"))],
    ],
}


def english(rows):
    """The English rows: the same cells, the texts not compared."""
    return [None if row is None else [(kind, value if kind == "f" else None)
                                      for kind, value in row] for row in rows]


def check(language, rows, expected):
    faults = []
    body = rows[1:]
    if len(body) != len(expected):
        faults.append(f"{len(body)} rows after the title, expected {len(expected)}")
    for number, (row, wanted) in enumerate(zip(body, expected), start=2):
        shown = [c for c in row if c.get(f"{{{OFFICE}}}value-type") is not None]
        if wanted is None:
            if shown:
                faults.append(f"row {number}: {[cell_text(c) for c in shown]}, expected blank")
            continue
        if len(shown) > len(wanted):
            faults.append(f"row {number}: {len(shown)} cells, expected {len(wanted)}: "
                          f"{[cell_text(c) for c in shown]}")
        for column, (kind, value) in enumerate(wanted, start=1):
            cell = row[column - 1] if column - 1 < len(row) else None
            got = None if cell is None else cell.get(f"{{{OFFICE}}}value-type")
            if kind == "s":
                if got != "string" or (value is not None and cell_text(cell) != value):
                    faults.append(f"row {number}, column {column}: {got} "
                                  f"{cell_text(cell) if cell is not None else ''!r}, "
                                  f"expected the text {value!r}")
            else:
                written = None if cell is None else cell.get(f"{{{OFFICE}}}value")
                if got != "float" or written is None or D(written) != value:
                    faults.append(f"row {number}, column {column}: {got} {written!r}, "
                                  f"expected the number {value}")
    return faults


def main():
    writer = sys.argv[1]
    if shutil.which("soffice") is None:
        print("SKIPPED: soffice is missing (tools/install-deps.sh test installs "
              "libreoffice-calc-nogui)")
        return 77
    faults = []
    with tempfile.TemporaryDirectory(prefix="lk-overview-csv-") as scratch:
        for language in ("de", "en"):
            csv = os.path.join(scratch, f"overview-{language}.csv")
            subprocess.run([writer, csv, language], check=True, timeout=30)
            rows = convert(csv, language, scratch)
            expected = EXPECTED["de"] if language == "de" else english(EXPECTED["de"])
            faults += [f"{language}: {fault}" for fault in check(language, rows, expected)]
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
