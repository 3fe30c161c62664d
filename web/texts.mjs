// The page's texts, from the core's text table: the build's program web/page_texts.cpp (compiled
// for Node) prints them, and the table it reads was written from the translation files by Qt's
// lconvert at build time.
import { execFileSync } from "node:child_process";

// The German texts that the page's markup takes by name.
export const NAMED_TEXTS = ["InfoPageName", "InfoPageText", "DataPageName", "DataPageText",
  "NoWebAssembly", "Ended", "Restart", "Languages", "Failure", "FaultAbort", "FaultException",
  "FaultArgument", "FaultError",
  "LabRecord", "LabEvaluation", "LabBack", "LabSave", "LabOpen", "LabPrint", "LabPageName",
  "LabTableName", "LabDiagramName", "LabQuestion", "LabAnswerSave", "LabAnswerDiscard",
  "LabAnswerCancel", "LabPrintTitle", "LabHeaderDesignation", "LabHeaderLight",
  "LabHeaderSpectra", "LabHeaderDeviation"];

// Runs the texts program and returns { german: {name: text}, english: {German: English} }. The
// page translates by the German text alone, so a German text that two contexts translate
// differently is an error, as is a named text without its English translation.
export function readPageTexts(textsProgram) {
  const printed = execFileSync(process.execPath, [textsProgram], { encoding: "utf8" });
  const { german, translations } = JSON.parse(printed);
  const english = {};
  const contextOf = {};
  for (const [context, source, translation] of translations) {
    if (Object.hasOwn(english, source) && english[source] !== translation) {
      throw new Error(`"${source}" is "${english[source]}" in ${contextOf[source]} but ` +
        `"${translation}" in ${context}`);
    }
    english[source] = translation;
    contextOf[source] = context;
  }
  for (const name of NAMED_TEXTS) {
    if (typeof german[name] !== "string" || german[name] === "") {
      throw new Error(`the texts program gave no German text for ${name}`);
    }
    if (!Object.hasOwn(english, german[name])) {
      throw new Error(`no English text for ${name}`);
    }
  }
  return { german, english };
}
