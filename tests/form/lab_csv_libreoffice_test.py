#!/usr/bin/python3
"""The lab's table files as LibreOffice Calc opens them.

A German table (';' and decimal comma) and an English one (',' and decimal point), written by the
program's own writer, go through Calc's text import with the options its import dialog comes with
when a user double-clicks a CSV file (tab, comma and semicolon all separate fields, '"' encloses
text, UTF-8, the user's locale: German 1031, English 1033), headless and with a profile of its own
for each run, and are converted to a spreadsheet. In the spreadsheet's content.xml every row must
have six cells: the designation as text and the five numbers as number cells with exactly the
values written. Reports itself as skipped (exit 77) where LibreOffice is not installed.

Usage: lab_csv_libreoffice_test.py WRITE_LAB_CSV
"""

import decimal
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
import zipfile

OFFICE = "urn:oasis:names:tc:opendocument:xmlns:office:1.0"
TABLE = "urn:oasis:names:tc:opendocument:xmlns:table:1.0"
TEXT = "urn:oasis:names:tc:opendocument:xmlns:text:1.0"

# z from the spectra as the data page gives it.
SPECTRA = {"SN 1995K": "0.478", "SN 2002kd": "0.735", "SN 2003eq": "0.84", "SN 1997ck": "0.97",
           "SN 2002fw": "1.30"}
# Every supernova; the ends of the scroll bars' ranges, negative positions, z from the light
# curve with and without trailing zeros (0, 0.07, 0.5, 1, 1.5).
ROWS = [("SN 1995K", 306, 372, 48), ("SN 2002kd", -50, 0, 70), ("SN 2003eq", 500, 460, 150),
        ("SN 1997ck", 0, 1, 0), ("SN 2002fw", 123, 456, 130), ("SN 1995K", 12, 34, 50),
        ("SN 2002fw", -7, 5, 7), ("SN 1997ck", 306, 372, 100)]
HEADERS = {
    "de": ["Supernova", "z aus der Lichtkurve", "z aus Spektren", "horizontale Verschiebung",
           "vertikale Verschiebung", "Stauchung"],
    "en": ["Supernova", "z from the light curve", "z from spectra", "horizontal shift",
           "vertical shift", "compression"],
}
LOCALES = {"de": 1031, "en": 1033}


def cells(row):
    """The cells of a table row, repeated cells spelt out."""
    spelt = []
    for cell in row.findall(f"{{{TABLE}}}table-cell"):
        repeated = int(cell.get(f"{{{TABLE}}}number-columns-repeated", "1"))
        spelt.extend([cell] * repeated)
    return spelt


def cell_text(cell):
    return "\n".join("".join(p.itertext()) for p in cell.findall(f"{{{TEXT}}}p"))


def convert(csv, language, scratch):
    """The rows of the spreadsheet that Calc makes of the file, each as its cells."""
    profile = tempfile.mkdtemp(prefix="lo-profile-", dir=scratch)
    out = os.path.join(scratch, f"ods-{language}")
    env = {k: v for k, v in os.environ.items() if k != "DISPLAY"}  # no display wanted
    env["HOME"] = scratch
    command = ["soffice", f"-env:UserInstallation=file://{profile}", "--headless",
               f"--infilter=Text - txt - csv (StarCalc):44/59/9,34,76,1,,{LOCALES[language]}",
               "--convert-to", "ods", "--outdir", out, csv]
    done = subprocess.run(command, env=env, capture_output=True, text=True, timeout=240,
                          check=False)
    ods = os.path.join(out, os.path.splitext(os.path.basename(csv))[0] + ".ods")
    if done.returncode != 0 or not os.path.exists(ods):
        sys.exit(f"soffice did not convert {csv} (exit {done.returncode}):\n"
                 f"{done.stdout}{done.stderr}")
    with zipfile.ZipFile(ods) as archive:
        content = ElementTree.fromstring(archive.read("content.xml"))
    tables = content.findall(f".//{{{TABLE}}}table")
    if len(tables) != 1:
        sys.exit(f"{ods}: {len(tables)} sheets, expected one")
    return [cells(row) for row in tables[0].iter(f"{{{TABLE}}}table-row")]


def check(language, rows):
    """The faults of the converted rows against what was written."""
    faults = []
    if len(rows) != len(ROWS) + 1:
        faults.append(f"{len(rows)} rows, expected {len(ROWS) + 1}")
    header = [cell_text(c) for c in rows[0]] if rows else []
    if header != HEADERS[language]:
        faults.append(f"header {header}")
    for number, (row, (designation, x, y, stretch)) in enumerate(zip(rows[1:], ROWS), start=2):
        expected = [decimal.Decimal(stretch) / 100, decimal.Decimal(SPECTRA[designation]),
                    decimal.Decimal(x), decimal.Decimal(y), decimal.Decimal(stretch)]
        if len(row) != 6:
            faults.append(f"row {number}: {len(row)} cells, expected 6: "
                          f"{[cell_text(c) for c in row]}")
            continue
        if row[0].get(f"{{{OFFICE}}}value-type") != "string" or cell_text(row[0]) != designation:
            faults.append(f"row {number}: first cell {cell_text(row[0])!r}")
        for column, (cell, value) in enumerate(zip(row[1:], expected), start=2):
            kind = cell.get(f"{{{OFFICE}}}value-type")
            written = cell.get(f"{{{OFFICE}}}value")
            if kind != "float" or written is None or decimal.Decimal(written) != value:
                faults.append(f"row {number}, column {column}: {kind} {written!r} "
                              f"({cell_text(cell)!r}), expected the number {value}")
    return faults


def main():
    writer = sys.argv[1]
    if shutil.which("soffice") is None:
        print("SKIPPED: soffice is missing (tools/install-deps.sh test installs "
              "libreoffice-calc-nogui)")
        return 77
    faults = []
    with tempfile.TemporaryDirectory(prefix="lk-lab-csv-") as scratch:
        for language in ("de", "en"):
            csv = os.path.join(scratch, f"table-{language}.csv")
            arguments = [str(field) for estimate in ROWS for field in estimate]
            subprocess.run([writer, csv, language, *arguments], check=True, timeout=30)
            with open(csv, "rb") as written:
                lines = written.read().decode("utf-8-sig").split("\r\n")
            rows = convert(csv, language, scratch)
            print(f"{language}: {lines[1]}")
            print(f"{language}:   -> " + " | ".join(
                f"{c.get(f'{{{OFFICE}}}value-type')} {c.get(f'{{{OFFICE}}}value', cell_text(c))}"
                for c in (rows[1] if len(rows) > 1 else [])))
            faults += [f"{language}: {fault}" for fault in check(language, rows)]
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
