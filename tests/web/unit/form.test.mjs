// The decisions of the page's form script (web/form.js) that need no browser and no core: the
// language the page speaks, the decimal separator of a language, and a wheel event's movement in
// the toolkit's eighths of a degree.
import { test } from "node:test";
import assert from "node:assert/strict";
import { chooseLanguage, decimalSeparator, wheelEighths } from "../../../web/form.js";

test("the language: ?lang= first, else the first of the browser's that the program speaks", () => {
  const cases = [
    // [query, browser's languages, chosen]
    ["", ["de-DE", "en-US"], "de"],
    ["", ["en-US", "de-DE"], "en"],
    ["", ["fr-FR", "en-GB", "de"], "en"],
    ["", ["fr-FR", "it"], "de"],
    ["", [], "de"],
    ["", ["EN-us"], "en"],
    ["", ["DE"], "de"],
    ["", ["", undefined, null, "en"], "en"],
    // Only the language itself or one of its regions counts.
    ["", ["deu", "ens", "en"], "en"],
    ["", ["english", "de-AT"], "de"],
    ["?lang=en", ["de-DE"], "en"],
    ["?lang=de", ["en-US"], "de"],
    ["?a=1&lang=en", ["de-DE"], "en"],
    ["?lang=en&a=1", ["de-DE"], "en"],
    // A language the program does not speak, or another parameter of a similar name, is no ask.
    ["?lang=fr", ["en-US"], "en"],
    ["?lang=english", ["de-DE"], "de"],
    ["?slang=en", ["de-DE"], "de"],
    ["?lang=EN", ["de-DE"], "de"],
  ];
  for (const [search, languages, chosen] of cases) {
    assert.equal(chooseLanguage(search, languages), chosen, `${search} ${languages.join()}`);
  }
});

test("the decimal separator as numbers are written in a language", () => {
  const cases = [["de-DE", ","], ["de", ","], ["fr-FR", ","], ["en-US", "."], ["en-GB", "."],
                 ["en", "."], ["de-CH", "."]];
  for (const [locale, separator] of cases) assert.equal(decimalSeparator(locale), separator, locale);
});

test("the decimal separator of a malformed language is the program's own comma", () => {
  for (const locale of ["xx-!!", "-", "de_DE_"]) assert.equal(decimalSeparator(locale), ",", locale);
});

test("a wheel's movement in eighths of a degree: a notch is 120, away from the user positive",
     () => {
  // Without a sign of zero: the core takes whole numbers.
  const plain = ({ sideways, upright }) => ({ sideways: sideways + 0, upright: upright + 0 });
  const cases = [
    // [deltaMode, deltaX, deltaY, sideways, upright]
    [0, 0, -100, 0, 120], // one notch towards the screen's top, in pixels
    [0, 0, 100, 0, -120],
    [0, 100, 0, -120, 0],
    [0, -50, 25, 60, -30],
    [0, 0, 1, 0, -1], // 1.2 eighths round to one
    [0, 0, 0.4, 0, 0],
    [1, 0, -3, 0, 120], // three lines
    [1, 1, 0, -40, 0],
    [2, 0, -1, 0, 120], // one page
    [2, 0.5, 0, -60, 0],
  ];
  for (const [deltaMode, deltaX, deltaY, sideways, upright] of cases) {
    assert.deepEqual(plain(wheelEighths({ deltaMode, deltaX, deltaY })), { sideways, upright },
                     `mode ${deltaMode} (${deltaX}, ${deltaY})`);
  }
});
