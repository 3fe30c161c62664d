// A stand-in for the page's text tables: a few captions by key (context, U+0004, German) and a
// few named texts.
export const catalogue = Object.freeze({
  "lk::TForm1\u0004Ende": "Exit",
  "lk::TForm1\u0004Referenz-Lichtkurve": "Reference light curve",
  "lk::Lab\u0004zurück": "back",
});
export const named = Object.freeze({
  Restart: Object.freeze({ de: "Neu starten", en: "Start again" }),
});
