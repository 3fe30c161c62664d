#!/usr/bin/env python3
"""The rules of tools/survey_curves on a small release made up for the purpose: which band, which
points, which light curve of a supernova two surveys observed, and the spread over redshift."""

import io
import math
import os
import sys
import tempfile
import unittest
from contextlib import redirect_stderr

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools", "survey_curves"))
import survey_curves as sc  # noqa: E402


def flux(magnitude):
    return 10 ** ((27.5 - magnitude) / 2.5)


def box_filter(path, low, high):
    """A flat filter from low to high Angstrom, on a 10 Angstrom grid, with a comment line."""
    with open(path, "w") as f:
        f.write("# lambda transmission\n")
        for lam in range(low - 50, high + 60, 10):
            f.write("%d %.3f\n" % (lam, 1.0 if low <= lam <= high else 0.0))


class Release:
    """A release folder with the analysis table and light-curve files in the SNANA text format."""

    def __init__(self, root):
        self.root = root
        self.rows = []
        os.makedirs(os.path.join(root, "photometry"))
        os.makedirs(os.path.join(root, "filters"))

    def light_curve(self, folder, name, snid, observations, columns="MJD FLT FIELD FLUXCAL FLUXCALERR MAG MAGERR"):
        directory = os.path.join(self.root, "photometry", folder)
        os.makedirs(directory, exist_ok=True)
        with open(os.path.join(directory, name), "w") as f:
            f.write("SURVEY: TEST\nSNID: %s \nFILTERS: griz\n" % snid)
            f.write("VARLIST: %s\nEND:\n" % columns)
            for mjd, band, fl, err in observations:
                values = {"MJD": "%.3f" % mjd, "FLT": band, "BAND": band, "FIELD": "NULL",
                          "FLUXCAL": "%.4f" % fl, "FLUXCALERR": "%.4f" % err, "MAG": "0",
                          "MAGERR": "0"}
                f.write("OBS: " + " ".join(values[c] for c in columns.split()) + "\n")

    def row(self, cid, idsurvey, z, peak):
        self.rows.append("%s %d %s %s" % (cid, idsurvey, z, peak))

    def write_table(self):
        with open(os.path.join(self.root, "Pantheon+SH0ES.dat"), "w") as f:
            f.write("CID IDSURVEY zHEL PKMJD\n")
            f.write("\n".join(self.rows) + "\n")


def sampled(peak, z, band, days, magnitude=20.0, snr=20.0):
    """Observations at the given rest-frame days, at one magnitude and signal-to-noise."""
    out = []
    for day in days:
        fl = flux(magnitude)
        out.append((peak + day * (1 + z), band, fl, fl / snr))
    return out


GOOD_DAYS = [-10, -5, -2, 0, 3, 6, 9, 12, 16, 20, 25, 30]


class EffectiveWavelength(unittest.TestCase):
    def test_mean_of_a_flat_filter_and_of_a_sloped_one(self):
        with tempfile.TemporaryDirectory() as d:
            path = os.path.join(d, "box.dat")
            box_filter(path, 4000, 5000)
            self.assertAlmostEqual(sc.effective_wavelength(path), 4500.0, delta=1.0)
            # A throughput rising with wavelength weighs the red end more.
            with open(path, "w") as f:
                for lam in range(4000, 5001, 10):
                    f.write("%d %f\n" % (lam, (lam - 4000) / 1000.0))
            self.assertAlmostEqual(sc.effective_wavelength(path), 4000 + 2000 / 3.0, delta=1.0)


class Points(unittest.TestCase):
    def test_band_signal_to_noise_and_rest_frame_window(self):
        z, peak = 0.5, 55000.0
        observations = [
            (peak - 15.5 * 1.5, "r", flux(22), flux(22) / 10),   # rest day -15.5: too early
            (peak - 14.0 * 1.5, "r", flux(22), flux(22) / 10),   # rest day -14: kept
            (peak, "r", flux(21), flux(21) / 4.9),               # signal-to-noise below 5
            (peak, "i", flux(21), flux(21) / 50),                # another band
            (peak + 2.0, "r", -3.0, 1.0),                        # negative flux
            (peak + 44.0 * 1.5, "r", flux(23), flux(23) / 5),    # rest day +44, S/N 5: kept
            (peak + 46.0 * 1.5, "r", flux(23), flux(23) / 50),   # rest day +46: too late
        ]
        kept = sc.kept_points(observations, "r", peak, z)
        self.assertEqual([round(p[0], 3) for p in kept], [-21.0, 66.0])
        self.assertAlmostEqual(kept[0][1], 22.0, places=9)
        self.assertAlmostEqual(kept[0][2], 2.5 / math.log(10) / 10, places=9)

    def test_enough_before_and_after_the_peak(self):
        z = 0.0
        def points(days):
            return [(d, 20.0, 0.05, "") for d in days]
        self.assertTrue(sc.well_sampled(points(GOOD_DAYS), z))
        self.assertFalse(sc.well_sampled(points([-3] + GOOD_DAYS[3:] + [35, 40]), z))  # one before
        self.assertFalse(sc.well_sampled(points([-9, -8, -7, -6, -5, -4, -3, -2, 0, 6, 7, 8]), z))  # 3 after
        self.assertFalse(sc.well_sampled(points([-10, -5, 6, 9, 12, 16, 20, 25, 30]), z))  # nine

    def test_thinning_keeps_the_first_and_the_last(self):
        points = [(float(i), 20.0, 0.05, "") for i in range(57)]
        thin = sc.thinned(points)
        self.assertEqual(len(thin), sc.MAX_POINTS)
        self.assertEqual(thin[0], points[0])
        self.assertEqual(thin[-1], points[-1])
        self.assertEqual(len(set(thin)), sc.MAX_POINTS)
        self.assertEqual(sc.thinned(points[:40]), points[:40])


class TheReferenceFit(unittest.TestCase):
    def test_recovers_width_peak_and_offset(self):
        for width, shift, offset in [(1.0, 0.0, -10.0), (1.6, 3.0, -1.5), (0.85, -4.0, 0.0)]:
            points = []
            for i, day in enumerate(range(-12, 50, 4)):
                day = day * width
                noise = 0.01 if i % 2 else -0.01
                points.append((day, sc.template_magnitude(day, width, shift) + offset + noise, 0.05, ""))
            f = sc.fit(points)
            self.assertAlmostEqual(f["width"], width, delta=0.01)
            self.assertAlmostEqual(f["shift"], shift, delta=0.3)
            self.assertAlmostEqual(f["offset"], offset, delta=0.02)
            self.assertTrue(sc.describes(points, f))

    def test_a_curve_of_another_shape_is_not_described(self):
        # A straight decline through the peak: no width of the reference follows it.
        points = [(day, 20.0 + abs(day) * 0.1, 0.01, "") for day in range(-12, 40, 3)]
        self.assertFalse(sc.describes(points, sc.fit(points)))


class ChoiceOverARelease(unittest.TestCase):
    """Two surveys that share a supernova; one band near rest-frame B, one far from it."""

    def make(self, root):
        release = Release(root)
        box_filter(os.path.join(root, "filters", "g.dat"), 4100, 5500)   # about 4800
        box_filter(os.path.join(root, "filters", "r.dat"), 5600, 6900)   # about 6250
        box_filter(os.path.join(root, "filters", "i.dat"), 6900, 8400)   # about 7650
        bands = {b: (b, "%s.dat" % b) for b in "gri"}
        surveys = [("A", "", "Alpha", 1, "A-", bands), ("B", "", "Beta", 2, "B-", bands)]
        return release, surveys

    def test_band_duplicates_and_the_table(self):
        with tempfile.TemporaryDirectory() as root:
            release, surveys = self.make(root)
            peak = 55000.0
            # z = 0.08: g (4800 / 1.08 = 4444) is nearest to B.
            release.light_curve("A", "a1.dat", "near", sampled(peak, 0.08, "g", GOOD_DAYS) +
                                sampled(peak, 0.08, "r", GOOD_DAYS))
            release.row("near", 1, "0.08", peak)
            # z = 0.5: r (6250 / 1.5 = 4167) is nearest, within 10 %.
            release.light_curve("A", "a2.dat", "mid", sampled(peak, 0.5, "r", GOOD_DAYS))
            release.row("mid", 1, "0.5", peak)
            # z = 1.2: i (7650 / 2.2 = 3477) is the nearest but more than 10 % off.
            release.light_curve("A", "a3.dat", "far", sampled(peak, 1.2, "i", GOOD_DAYS))
            release.row("far", 1, "1.2", peak)
            # The same "mid" in survey B, with more points: it wins. Its DES-style column names.
            more = GOOD_DAYS + [33, 36, 40]
            release.light_curve("B", "b1.dat", "mid", sampled(peak + 1.0, 0.5, "r", more),
                                columns="MJD BAND FIELD FLUXCAL FLUXCALERR")
            release.row("mid", 2, "0.5", peak + 1.0)
            # A light curve whose SNID has no row of its survey is not read.
            release.light_curve("B", "b2.dat", "lost", sampled(peak, 0.1, "g", GOOD_DAYS))
            release.row("lost", 1, "0.1", peak)
            release.write_table()

            saved = sc.SURVEYS
            sc.SURVEYS = surveys
            try:
                found = sc.candidates(root)
            finally:
                sc.SURVEYS = saved
            by_name = {(c["name"], c["survey"]): c for c in found}
            self.assertEqual(sorted(by_name), [("A-mid", "Alpha"), ("A-near", "Alpha"),
                                               ("B-mid", "Beta")])
            self.assertEqual(by_name[("A-near", "Alpha")]["band"], "g")
            self.assertEqual(by_name[("A-mid", "Alpha")]["band"], "r")
            self.assertAlmostEqual(by_name[("A-mid", "Alpha")]["wavelength"], 6250, delta=2)
            self.assertEqual(by_name[("B-mid", "Beta")]["peak_text"], "55001.0")
            self.assertEqual(len(by_name[("B-mid", "Beta")]["points"]), len(GOOD_DAYS) + 3)

            # One per supernova, the better sampled; too few for the spread stops the tool.
            with redirect_stderr(io.StringIO()), self.assertRaises(SystemExit):
                sc.choose(found)
            saved_limits = sc.MIN_CHOSEN, sc.MIN_LOW, sc.MIN_HIGH
            sc.MIN_CHOSEN, sc.MIN_LOW, sc.MIN_HIGH = 2, 1, 1
            try:
                chosen = sc.choose(found)
            finally:
                sc.MIN_CHOSEN, sc.MIN_LOW, sc.MIN_HIGH = saved_limits
            self.assertEqual([(c["name"], c["survey"]) for c in chosen],
                             [("A-near", "Alpha"), ("B-mid", "Beta")])

            # The table holds what was chosen.
            for c in chosen:
                c["fit"] = {"width": 1.0, "shift": 0.0, "offset": -5.0}
            out = io.StringIO()
            sc.write_table(chosen, out)
            text = out.getvalue()
            self.assertIn('{"B-mid", "Beta", 2, "r", "r", 0.50000, 55001.000, 15, 6250.', text)
            self.assertIn("{-15.000, 20.000, 0.054},", text)  # rest-frame day -10 at z = 0.5


if __name__ == "__main__":
    unittest.main()
