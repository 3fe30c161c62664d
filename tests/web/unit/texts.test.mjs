// The page's texts (web/texts.js): a caption is its German text, or in English the catalogue's
// translation of its key, context and German together; a caption without a translation shows in
// German; a named text comes in the language asked for, and an unknown name is an error.
import { test } from "node:test";
import assert from "node:assert/strict";
import { namedText, translate } from "../../../web/texts.js";

test("captions by their key: German as written, English from the catalogue", () => {
  const cases = [
    // [context, German, language, shown]
    ["lk::TForm1", "Ende", "de", "Ende"],
    ["lk::TForm1", "Ende", "en", "Exit"],
    ["lk::TForm1", "Referenz-Lichtkurve", "en", "Reference light curve"],
    ["lk::Lab", "zurück", "en", "back"],
    // The same German words in another context are another key.
    ["lk::TForm1", "zurück", "en", "zurück"],
    ["lk::Lab", "Ende", "en", "Ende"],
    // Without a translation, and in a language the page does not speak, the German text.
    ["lk::TForm1", "Unbekannt", "en", "Unbekannt"],
    ["lk::TForm1", "Ende", "fr", "Ende"],
  ];
  for (const [context, german, language, shown] of cases) {
    assert.equal(translate({ context, german }, language), shown, `${context} ${german} ${language}`);
  }
});

test("named texts in either language; an unknown name is an error", () => {
  assert.equal(namedText("Restart", "de"), "Neu starten");
  assert.equal(namedText("Restart", "en"), "Start again");
  assert.throws(() => namedText("NoSuchText", "de"), /NoSuchText/);
});
