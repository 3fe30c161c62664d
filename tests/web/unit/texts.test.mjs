// The page's translator (web/texts.js): German texts stay as they are, English ones come from the
// program's translation table, and a text without a translation shows in German.
import { test } from "node:test";
import assert from "node:assert/strict";
import { translator } from "../../../web/texts.js";

const table = { Ende: "Exit", Referenz: "Reference", Leer: "" };

test("German is the texts themselves, whatever the table holds", () => {
  const t = translator("de", table);
  for (const german of ["Ende", "Referenz", "Unbekannt", ""]) assert.equal(t(german), german);
});

test("English from the table, else the German text", () => {
  const t = translator("en", table);
  const cases = [["Ende", "Exit"], ["Referenz", "Reference"], ["Unbekannt", "Unbekannt"],
                 // An empty translation is an unfinished one.
                 ["Leer", "Leer"]];
  for (const [german, shown] of cases) assert.equal(t(german), shown, german);
});
