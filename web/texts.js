// The page's texts in the chosen language. The German texts are the program's own; the English
// ones are the program's translations, and for the texts that only the page has, the table below.

const PAGE_TEXTS_EN = Object.freeze({
  "Dieser Browser kann Lichtkurven nicht ausführen, weil ihm WebAssembly fehlt oder es abgeschaltet ist. Bitte öffnen Sie die Datei in einem aktuellen Browser (zum Beispiel Firefox, Chrome, Edge oder Safari).":
    "This browser cannot run Lichtkurven because it lacks WebAssembly or has it switched off. Please open the file in a current browser (for example Firefox, Chrome, Edge or Safari).",
  "Lichtkurven ist beendet. Sie können dieses Fenster jetzt schließen.":
    "Lichtkurven has ended. You can close this window now.",
  "Lichtkurven ist auf einen inneren Fehler gestoßen und kann nicht weiterlaufen. Bitte starten Sie es neu.":
    "Lichtkurven has run into an internal error and cannot go on. Please start it again.",
  "Abbruch des Kerns": "the core aborted",
  "Ausnahme im Kern": "exception in the core",
  "ungültiges Argument": "invalid argument",
  "Fehler der Seite": "error of the page",
  "Neu starten": "Start again",
  "Sprache": "Language",
});

// The translation of a German text: itself in German, and in English the program's translation
// (a table German -> English), else the page's own, else the German text.
export function translator(language, programTexts) {
  if (language !== "en") return (german) => german;
  return (german) => programTexts[german] || PAGE_TEXTS_EN[german] || german;
}
