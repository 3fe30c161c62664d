#!/usr/bin/env python3
"""Chooses real Type Ia light curves from the Pantheon+ photometry and writes them as a C++ table.

Run by hand (standard library only):

    tools/survey_curves/survey_curves.py RELEASE_DIR [-o model/real_supernovae_data.cpp]

RELEASE_DIR is the folder that holds Pantheon+SH0ES.dat, photometry/ and filters/. The rules are
the constants below; README.md beside this file explains them.
"""

import argparse
import math
import os
import sys

# The rest-frame band that the reference curve was measured in: B, at 4,400 Angstrom.
REST_B = 4400.0
# A band is used when its effective wavelength, brought to the rest frame, lies this close to B.
WAVELENGTH_TOLERANCE = 0.10
# Points at least this far above their error are kept.
MIN_SIGNAL_TO_NOISE = 5.0
# The window of rest-frame days around the peak that is kept.
FIRST_REST_DAY = -15.0
LAST_REST_DAY = 45.0
# Enough points: this many at or before rest-frame day -1 (the rise), this many at or after +5
# (the decline), and this many in all.
MIN_BEFORE = 2
BEFORE_DAY = -1.0
MIN_AFTER = 5
AFTER_DAY = 5.0
MIN_POINTS = 10
# The reference curve must describe the light curve: with every error taken as at least
# ERROR_FLOOR magnitudes, the reduced chi-square of its fit is at most MAX_REDUCED_CHI2. This
# leaves out the few whose shape is not that of SN 1990N (a much faster or peculiar decline).
ERROR_FLOOR = 0.03
MAX_REDUCED_CHI2 = 8.0
# At most this many points per light curve (the plot's slots); see README.md.
MAX_POINTS = 40
# The spread over redshift: below LOW_Z the LOW_Z_KEPT best sampled ones; from LOW_Z on the
# PER_BIN best sampled ones of every bin of BIN_WIDTH in z. The choice must hold at least
# MIN_CHOSEN in all, MIN_LOW below LOW_Z and MIN_HIGH at or above HIGH_Z.
LOW_Z = 0.1
HIGH_Z = 0.5
LOW_Z_KEPT = 12
BIN_WIDTH = 0.05
PER_BIN = 2
MIN_CHOSEN = 30
MIN_LOW = 8
MIN_HIGH = 8

# The surveys read: photometry folder and the start of its files' names, survey name, IDSURVEY
# of the analysis table, the prefix of the names, and the bands (letter in the files -> band
# name, filter file under filters/).
SURVEYS = [
    ("CfA3_DJ20", "CFA3_4SHOOTER2", "CfA3", 63, "SN ",
     {"a": ("U", "CFA3_native/SNLS3_4shooter2_U.dat"),
      "b": ("B", "CFA3_native/SNLS3_4shooter2_B.dat"),
      "c": ("V", "CFA3_native/SNLS3_4shooter2_V.dat"),
      "d": ("R", "CFA3_native/SNLS3_4shooter2_R.dat"),
      "e": ("I", "CFA3_native/SNLS3_4shooter2_I.dat")}),
    ("CfA3_DJ20", "CFA3_KEPLERCAM", "CfA3", 64, "SN ",
     {"f": ("U", "CFA3_native/SNLS3_Keplercam_U.dat"),
      "g": ("B", "CFA3_native/SNLS3_Keplercam_B.dat"),
      "h": ("V", "CFA3_native/SNLS3_Keplercam_V.dat"),
      "i": ("r", "CFA3_native/SNLS3_Keplercam_r.dat"),
      "j": ("i", "CFA3_native/SNLS3_Keplercam_i.dat")}),
    ("CSPDR3_anthony", "", "CSP", 5, "SN ",
     {"u": ("u", "CSP_TAMU_20180316/u_tel_ccd_atm_ext_1.2.dat"),
      "g": ("g", "CSP_TAMU_20180316/g_tel_ccd_atm_ext_1.2.dat"),
      "B": ("B", "CSP_TAMU_20180316/B_tel_ccd_atm_ext_1.2.dat"),
      "r": ("r", "CSP_TAMU_20180316/r_tel_ccd_atm_ext_1.2.dat"),
      "i": ("i", "CSP_TAMU_20180316/i_tel_ccd_atm_ext_1.2.dat")}),
    ("Foundation_DJ17", "", "Foundation", 150, "SN ",
     {b: (b, "PS1s_RS14_PS1_tonry/%s_filt_tonry.txt" % b) for b in "griz"}),
    ("Pantheon_PS1MD", "", "PS1MD", 15, "PS1-",
     {b: (b, "PS1s_RS14_PS1_tonry/%s_filt_tonry.txt" % b) for b in "griz"}),
    ("DES3YR_DES_COMBINED_TEXT", "", "DES", 10, "DES-",
     {b: (b, "DES-SN3YR_DECam/DECam_%s.dat" % b) for b in "griz"}),
    ("JLA2014_SNLS_DS17", "", "SNLS", 4, "SNLS-",
     {b: (b, "SNLS3-Megacam/effMEGACAM-%s.dat" % b) for b in "griz"}),
]

# The columns of the OBS lines that are read, under the names the files give them.
BAND_COLUMNS = ("FLT", "BAND", "FILTER")


def effective_wavelength(path):
    """The throughput-weighted mean wavelength of a filter curve: integral of lambda T over
    integral of T (trapezoids over the file's own grid)."""
    rows = []
    with open(path, encoding="latin-1") as f:
        for line in f:
            fields = line.split()
            if not fields or fields[0].startswith("#"):
                continue
            try:
                rows.append((float(fields[0]), float(fields[1])))
            except (ValueError, IndexError):
                continue
    num = den = 0.0
    for (l0, t0), (l1, t1) in zip(rows, rows[1:]):
        d = l1 - l0
        num += 0.5 * d * (l0 * t0 + l1 * t1)
        den += 0.5 * d * (t0 + t1)
    return num / den


def read_table(path):
    """(CID, IDSURVEY) -> (zHEL text, PKMJD text) of the analysis table."""
    table = {}
    with open(path, encoding="latin-1") as f:
        header = f.readline().split()
        cid, survey = header.index("CID"), header.index("IDSURVEY")
        zhel, pkmjd = header.index("zHEL"), header.index("PKMJD")
        for line in f:
            fields = line.split()
            if len(fields) == len(header):
                table[(fields[cid], int(fields[survey]))] = (fields[zhel], fields[pkmjd])
    return table


def read_light_curve(path):
    """The SNID and the observations (MJD text, band letter, FLUXCAL text, FLUXCALERR text)."""
    snid = None
    columns = None
    observations = []
    with open(path, encoding="latin-1") as f:
        for line in f:
            fields = line.split()
            if not fields:
                continue
            key = fields[0]
            if key == "SNID:" and len(fields) > 1:
                snid = fields[1]
            elif key == "VARLIST:":
                columns = fields[1:]
            elif key == "OBS:" and columns:
                values = fields[1:]
                row = dict(zip(columns, values))
                band = next(row[c] for c in BAND_COLUMNS if c in row)
                observations.append((row["MJD"], band, row["FLUXCAL"], row["FLUXCALERR"]))
    return snid, observations


def magnitude(flux):
    return 27.5 - 2.5 * math.log10(flux)


def magnitude_error(flux, error):
    return 2.5 / math.log(10.0) * error / flux


def kept_points(observations, band, peak, z):
    """The points of one band that the rules keep, by time: (day from peak, mag, error, MJD)."""
    points = []
    for mjd, letter, flux, error in observations:
        if letter != band:
            continue
        f, e = float(flux), float(error)
        if e <= 0.0 or f / e < MIN_SIGNAL_TO_NOISE:
            continue
        day = float(mjd) - peak
        rest = day / (1.0 + z)
        if rest < FIRST_REST_DAY or rest > LAST_REST_DAY:
            continue
        points.append((day, magnitude(f), magnitude_error(f, e), mjd))
    points.sort()
    return points


def well_sampled(points, z):
    rest = [p[0] / (1.0 + z) for p in points]
    before = sum(1 for r in rest if r <= BEFORE_DAY)
    after = sum(1 for r in rest if r >= AFTER_DAY)
    return before >= MIN_BEFORE and after >= MIN_AFTER and len(points) >= MIN_POINTS


def thinned(points):
    """At most MAX_POINTS: the points at evenly spaced ranks, the first and the last kept."""
    if len(points) <= MAX_POINTS:
        return points
    n = len(points)
    return [points[round(i * (n - 1) / (MAX_POINTS - 1))] for i in range(MAX_POINTS)]


def candidates(release):
    table = read_table(os.path.join(release, "Pantheon+SH0ES.dat"))
    wavelengths = {}
    found = []
    for folder, start, survey, idsurvey, prefix, bands in SURVEYS:
        for band, (_, filter_file) in bands.items():
            wavelengths[(idsurvey, band)] = effective_wavelength(
                os.path.join(release, "filters", filter_file))
        directory = os.path.join(release, "photometry", folder)
        for name in sorted(os.listdir(directory)):
            if not name.startswith(start):
                continue
            path = os.path.join(directory, name)
            snid, observations = read_light_curve(path)
            row = table.get((snid, idsurvey))
            if row is None:
                continue
            z, peak = float(row[0]), float(row[1])
            # The band nearest to rest-frame B, within the tolerance.
            target = REST_B * (1.0 + z)
            band = min(bands, key=lambda b: abs(wavelengths[(idsurvey, b)] - target))
            offset = wavelengths[(idsurvey, band)] / (1.0 + z) / REST_B - 1.0
            if abs(offset) > WAVELENGTH_TOLERANCE:
                continue
            points = kept_points(observations, band, peak, z)
            if not well_sampled(points, z):
                continue
            found.append({
                "cid": snid, "name": prefix + snid, "survey": survey, "idsurvey": idsurvey,
                "z": z, "z_text": row[0],
                "peak_text": row[1], "band": bands[band][0], "letter": band,
                "wavelength": wavelengths[(idsurvey, band)], "filter": bands[band][1],
                "file": os.path.join("photometry", folder, name),
                "all_points": len(points), "points": thinned(points)})
    return found


def choose(found):
    # One light curve per supernova: the one with the most points kept (on a tie the first read,
    # in the order of SURVEYS).
    best = {}
    for c in found:
        other = best.get(c["cid"])
        if other is None or c["all_points"] > other["all_points"]:
            best[c["cid"]] = c
    unique = sorted(best.values(), key=lambda c: (c["z"], c["name"]))
    low = [c for c in unique if c["z"] < LOW_Z]
    low = sorted(sorted(low, key=lambda c: (-c["all_points"], c["name"]))[:LOW_Z_KEPT],
                 key=lambda c: (c["z"], c["name"]))
    farther = []
    bins = {}
    for c in unique:
        if c["z"] >= LOW_Z:
            bins.setdefault(int((c["z"] - LOW_Z) // BIN_WIDTH), []).append(c)
    for key in sorted(bins):
        farther += sorted(bins[key], key=lambda c: (-c["all_points"], c["name"]))[:PER_BIN]
    chosen = sorted(low + farther, key=lambda c: (c["z"], c["name"]))
    high = sum(1 for c in chosen if c["z"] >= HIGH_Z)
    if len(chosen) < MIN_CHOSEN or len(low) < MIN_LOW or high < MIN_HIGH:
        sys.exit("survey_curves: the rules choose %d supernovae, %d below z = %g and %d at "
                 "z >= %g: too few" % (len(chosen), len(low), LOW_Z, high, HIGH_Z))
    return chosen


# SN 1990N's curve at width 1 as the program holds it (model/reference_curve.h), in days from
# its maximum; see README.md for the fit.
TEMPLATE = (10.655, 0.01329, -2.517, 16.677, 15.208, -3.469, 2.587)
PIVOT = 15.2
MODEL_TIME_OFFSET = 15.6
MAGNITUDE_OFFSET = 16.86237
TEMPLATE_PEAK = 25.0


def template_magnitude(day, width, shift):
    a, s, d, t0, w0, r, k = TEMPLATE
    delta = shift - 0.4 * (width - 1.0)

    def stretched(t):
        return PIVOT + width * (t - PIVOT) + delta
    t = day + MODEL_TIME_OFFSET
    peak, rise = stretched(t0), stretched(r)
    if t <= rise:
        return None
    u = (t - peak) / (width * w0)
    numerator = d * math.exp(-0.5 * u * u) + (t - peak) * s / width + a
    return numerator / (1.0 - math.exp((rise - t) / (width * k))) + MAGNITUDE_OFFSET


def chi_square(points, width, shift):
    """Chi-square and the best offset for the given width and shift (the offset is linear)."""
    sw = swr = 0.0
    residuals = []
    for day, mag, err, _ in points:
        m = template_magnitude(day, width, shift)
        if m is None:
            return math.inf, 0.0
        weight = 1.0 / (err * err)
        residuals.append((mag - m, weight))
        sw += weight
        swr += weight * (mag - m)
    offset = swr / sw
    return sum(wt * (r - offset) ** 2 for r, wt in residuals), offset


def fit(points):
    """Width, shift and offset that minimise chi-square: a grid, then finer grids around the best."""
    best = None
    width_step, shift_step = 0.05, 1.0
    widths = [0.5 + width_step * i for i in range(51)]
    shifts = [-15.0 + shift_step * i for i in range(31)]
    for _ in range(7):
        for w in widths:
            for s in shifts:
                c, o = chi_square(points, w, s)
                if best is None or c < best[0]:
                    best = (c, w, s, o)
        width_step, shift_step = width_step / 4.0, shift_step / 4.0
        widths = [best[1] + width_step * i for i in range(-8, 9)]
        shifts = [best[2] + shift_step * i for i in range(-8, 9)]
    return {"chi2": best[0], "width": best[1], "shift": best[2], "offset": best[3]}


def describes(points, f):
    """Whether the fitted reference curve describes the points (see MAX_REDUCED_CHI2)."""
    total = 0.0
    for day, mag, err, _ in points:
        residual = mag - template_magnitude(day, f["width"], f["shift"]) - f["offset"]
        total += (residual / max(err, ERROR_FLOOR)) ** 2
    return total / (len(points) - 3) <= MAX_REDUCED_CHI2


def cpp_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def write_table(chosen, out):
    lines = [
        "// Generated by tools/survey_curves/survey_curves.py from the Pantheon+ photometry; do not edit.",
        "// Sources: Scolnic et al. 2022, ApJ 938, 113; Brout et al. 2022, ApJ 938, 110; and the",
        "// surveys' papers (tools/survey_curves/README.md).",
        '#include "model/real_supernovae.h"',
        "",
        "namespace lk {",
        "",
        "namespace {",
        "",
        "// Days from the peak date, magnitude, error.",
    ]
    for i, c in enumerate(chosen):
        lines.append("constexpr Observation Points%d[] = {" % i)
        for day, mag, err, _ in c["points"]:
            lines.append("    {%.3f, %.3f, %.3f}," % (day, mag, err))
        lines.append("};")
    lines += ["", "// Name, survey, IDSURVEY, band, its letter in the file, zHEL, PKMJD, points in the window, effective wavelength, points,",
              "// the fit (width, peak day, offset), light-curve file, filter file.",
              "constexpr RealSupernova List[] = {"]
    for i, c in enumerate(chosen):
        f = c["fit"]
        lines.append("    {%s, %s, %d, %s, %s, %.5f, %.3f, %d, %.1f, Points%d, {%.4f, %.3f, %.3f}," % (
            cpp_string(c["name"]), cpp_string(c["survey"]), c["idsurvey"], cpp_string(c["band"]),
            cpp_string(c["letter"]), c["z"],
            float(c["peak_text"]), c["all_points"], c["wavelength"], i, f["width"], f["shift"],
            f["offset"]))
        lines.append("     %s, %s}," % (cpp_string(c["file"]), cpp_string(c["filter"])))
    lines += ["};", "", "}  // namespace", "",
              "std::span<const RealSupernova> RealSupernovae() {", "  return List;", "}", "",
              "}  // namespace lk", ""]
    out.write("\n".join(lines))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("release", help="the folder of the Pantheon+ release")
    parser.add_argument("-o", "--output", default="-", help="the C++ file to write")
    args = parser.parse_args()
    found = candidates(args.release)
    for c in found:
        c["fit"] = fit(c["points"])
    left_out = [c["name"] for c in found if not describes(c["points"], c["fit"])]
    if left_out:
        print("the reference curve does not describe: " + ", ".join(left_out), file=sys.stderr)
    chosen = choose([c for c in found if describes(c["points"], c["fit"])])
    low = sum(1 for c in chosen if c["z"] < LOW_Z)
    high = sum(1 for c in chosen if c["z"] >= HIGH_Z)
    print("%d supernovae, %d below z = %g, %d at z >= %g" % (len(chosen), low, LOW_Z, high, HIGH_Z),
          file=sys.stderr)
    for c in chosen:
        print("  %-16s %-10s z=%.4f %s %6.0f A  %2d points  w=%.3f chi2/n=%.2f" % (
            c["name"], c["survey"], c["z"], c["band"], c["wavelength"], len(c["points"]),
            c["fit"]["width"], c["fit"]["chi2"] / max(1, len(c["points"]) - 3)), file=sys.stderr)
    if args.output == "-":
        write_table(chosen, sys.stdout)
    else:
        with open(args.output, "w", encoding="utf-8") as out:
            write_table(chosen, out)


if __name__ == "__main__":
    main()
