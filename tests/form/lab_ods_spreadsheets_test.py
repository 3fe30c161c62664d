#!/usr/bin/python3
"""The lab's spreadsheet files (.ods) in the spreadsheets a class uses.

A German and an English file, written by the program's own writer with a student's name, are
opened by LibreOffice Calc (headless, a profile of its own each run) under a German and under an
English locale, and by Gnumeric's ssconvert, and saved again as spreadsheets and as CSV. Every
value must arrive as a number equal to the one written, whatever the locale: in the saved
spreadsheet a number cell with exactly that value, in the CSV the number as that locale writes
it. The files the spreadsheets saved (deflated, with their own styles) must open in the
program's reader with the rows and the name that were written. Reports itself as skipped (exit
77) where neither spreadsheet is installed.

Usage: lab_ods_spreadsheets_test.py WRITE_LAB_CSV READ_LAB_TABLE
"""

import csv
import decimal
import io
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

SPECTRA = {"SN 1995K": "0.478", "SN 2002kd": "0.735", "SN 2003eq": "0.84", "SN 1997ck": "0.97",
           "SN 2002fw": "1.30"}
ROWS = [("SN 1995K", 306, 372, 48), ("SN 2002kd", -50, 0, 70), ("SN 2003eq", 500, 460, 150),
        ("SN 1997ck", 0, 1, 0), ("SN 2002fw", 123, 456, 130)]
NAME = "Anna Schmidt"
LOCALES = {"de": "de-DE", "en": "en-US"}


# A spreadsheet carries a number to 15 significant digits; some write more, the noise of its
# binary form (Gnumeric: 0.47999999999999999999), which rounds back to the value written.
PRECISION = decimal.Context(prec=15, rounding=decimal.ROUND_HALF_UP)


def same_number(text, value):
    try:
        return PRECISION.create_decimal(text) == PRECISION.create_decimal(value)
    except decimal.InvalidOperation:
        return False


def expected_numbers(designation, x, y, stretch):
    return [decimal.Decimal(stretch) / 100, decimal.Decimal(SPECTRA[designation]),
            decimal.Decimal(x), decimal.Decimal(y), decimal.Decimal(stretch)]


def cells(row):
    spelt = []
    for cell in row.findall(f"{{{TABLE}}}table-cell"):
        spelt.extend([cell] * int(cell.get(f"{{{TABLE}}}number-columns-repeated", "1")))
    return spelt


def cell_text(cell):
    return "\n".join("".join(p.itertext()) for p in cell.findall(f"{{{TEXT}}}p"))


def check_spreadsheet(path):
    """The faults of a spreadsheet file saved by another program."""
    with zipfile.ZipFile(path) as archive:
        content = ElementTree.fromstring(archive.read("content.xml"))
    table = content.find(f".//{{{TABLE}}}table")
    rows = [cells(row) for row in table.iter(f"{{{TABLE}}}table-row")]
    faults = []
    for number, (designation, x, y, stretch) in enumerate(ROWS, start=2):
        row = rows[number - 1] if len(rows) >= number else []
        if len(row) < 7 or cell_text(row[0]) != designation or cell_text(row[6]) != NAME:
            faults.append(f"row {number}: {[cell_text(c) for c in row]}")
            continue
        for column, (cell, value) in enumerate(zip(row[1:6], expected_numbers(
                designation, x, y, stretch)), start=2):
            kind = cell.get(f"{{{OFFICE}}}value-type")
            written = cell.get(f"{{{OFFICE}}}value")
            if kind != "float" or written is None or not same_number(written, value):
                faults.append(f"row {number}, column {column}: {kind} {written!r}, "
                              f"expected the number {value}")
    return faults


def check_csv(path, comma):
    """The faults of a CSV file that a spreadsheet wrote of the sheet in its locale."""
    with open(path, encoding="utf-8-sig", newline="") as written:
        rows = list(csv.reader(io.StringIO(written.read())))
    faults = []
    for number, (designation, x, y, stretch) in enumerate(ROWS, start=2):
        row = rows[number - 1] if len(rows) >= number else []
        if len(row) < 7 or row[0] != designation:
            faults.append(f"CSV row {number}: {row}")
            continue
        for column, (text, value) in enumerate(zip(row[1:6], expected_numbers(
                designation, x, y, stretch)), start=2):
            as_number = text.replace(",", ".") if comma else text
            same = same_number(as_number, value) and ("." not in text if comma else
                                                       "," not in text)
            if not same:
                faults.append(f"CSV row {number}, column {column}: {text!r}, expected {value}")
    return faults


def check_reader(reader, path):
    done = subprocess.run([reader, path], capture_output=True, text=True, timeout=30,
                          check=False)
    expected = [f"name: {NAME}"] + [f"{d} {x} {y} {s}" for d, x, y, s in ROWS]
    got = done.stdout.splitlines()
    return [] if done.returncode == 0 and got == expected else [
        f"the program reads {os.path.basename(path)} as {got} (exit {done.returncode})"]


def libreoffice(source, target_type, locale, scratch):
    profile = tempfile.mkdtemp(prefix="lo-profile-", dir=scratch)
    user = os.path.join(profile, "user")
    os.makedirs(user)
    # The locale of the office, as its options dialog sets it.
    with open(os.path.join(user, "registrymodifications.xcu"), "w", encoding="utf-8") as xcu:
        xcu.write('<?xml version="1.0" encoding="UTF-8"?>\n<oor:items xmlns:oor='
                  '"http://openoffice.org/2001/registry" xmlns:xs='
                  '"http://www.w3.org/2001/XMLSchema" xmlns:xsi='
                  '"http://www.w3.org/2001/XMLSchema-instance">\n<item oor:path='
                  '"/org.openoffice.Setup/L10N"><prop oor:name="ooSetupSystemLocale" '
                  f'oor:op="fuse"><value>{locale}</value></prop></item>\n</oor:items>\n')
    out = os.path.join(scratch, f"lo-{locale}-{target_type}")
    env = {k: v for k, v in os.environ.items() if k != "DISPLAY"}
    env["HOME"] = scratch
    convert = target_type if target_type == "ods" else "csv:Text - txt - csv (StarCalc):44,34,76"
    done = subprocess.run(["soffice", f"-env:UserInstallation=file://{profile}", "--headless",
                           "--convert-to", convert, "--outdir", out, source], env=env,
                          capture_output=True, text=True, timeout=240, check=False)
    result = os.path.join(out, os.path.splitext(os.path.basename(source))[0] + "." + target_type)
    if done.returncode != 0 or not os.path.exists(result):
        sys.exit(f"soffice did not convert {source}: {done.stdout}{done.stderr}")
    return result


def gnumeric(source, target_type, scratch):
    out = os.path.join(scratch, "gnumeric-" + os.path.basename(source) + "." + target_type)
    exporter = "Gnumeric_OpenCalc:odf" if target_type == "ods" else "Gnumeric_stf:stf_csv"
    env = {k: v for k, v in os.environ.items() if k != "DISPLAY"}
    env["HOME"] = scratch
    done = subprocess.run(["ssconvert", f"--export-type={exporter}", source, out], env=env,
                          capture_output=True, text=True, timeout=120, check=False)
    if done.returncode != 0 or not os.path.exists(out):
        sys.exit(f"ssconvert did not convert {source}: {done.stdout}{done.stderr}")
    return out


def main():
    writer, reader = sys.argv[1], sys.argv[2]
    have_office = shutil.which("soffice") is not None
    have_gnumeric = shutil.which("ssconvert") is not None
    if not have_office and not have_gnumeric:
        print("SKIPPED: neither soffice nor ssconvert is installed (tools/install-deps.sh test)")
        return 77
    faults = []
    with tempfile.TemporaryDirectory(prefix="lk-lab-ods-") as scratch:
        for language in ("de", "en"):
            ods = os.path.join(scratch, f"table-{language}.ods")
            arguments = [str(field) for estimate in ROWS for field in estimate]
            subprocess.run([writer, ods, language, "--name", NAME, *arguments], check=True,
                           timeout=30)
            if subprocess.run(["unzip", "-tq", ods], capture_output=True,
                              check=False).returncode != 0:
                faults.append(f"{language}: unzip -t refuses the file")
            faults += [f"{language}: {f}" for f in check_reader(reader, ods)]
            if have_office:
                for place, locale in LOCALES.items():
                    saved = libreoffice(ods, "ods", locale, scratch)
                    faults += [f"{language} in LibreOffice {locale}: {f}"
                               for f in check_spreadsheet(saved) + check_reader(reader, saved)]
                    written = libreoffice(ods, "csv", locale, scratch)
                    faults += [f"{language} in LibreOffice {locale}: {f}"
                               for f in check_csv(written, comma=place == "de")]
                    print(f"{language} in LibreOffice {locale}: checked")
            if have_gnumeric:
                saved = gnumeric(ods, "ods", scratch)
                faults += [f"{language} in Gnumeric: {f}"
                           for f in check_spreadsheet(saved) + check_reader(reader, saved)]
                written = gnumeric(ods, "csv", scratch)
                faults += [f"{language} in Gnumeric: {f}" for f in check_csv(written, comma=False)]
                print(f"{language} in Gnumeric: checked")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
