// The window of Lichtkurven as a web page: its elements, their layout and scaling, and the wiring
// of the user's input to the form. The plot comes from the core (compiled from the same sources
// as the desktop program) through the bridge; the form's behaviour lives in form.js.
import { english, reference } from "lichtkurven:assets";
import { DIALOGS } from "lichtkurven:dialogs";
import { BAR_NAMES, CHOICES, CONTROLS, LAYOUT } from "lichtkurven:form";
import * as platformPackage from "lichtkurven:package";
import { decodeBase64, startCore } from "./bridge.js";
import { chooseLanguage, createForm } from "./form.js";
import { findApi, Platform } from "./platform.js";
import { packageFiles } from "./scorm_package.js";
import { ScrollBar } from "./scrollbar.js";
import { namedText, translate } from "./texts.js";
import { bindTouchBands } from "./touch.js";
import { zipFiles } from "./zip.js";

// The form's size: as the window (the control panels beside the plot), and upright (the plot
// over the two panels side by side, see .upright in the style sheet); the panels' sizes and the
// room between them. All from the form core's description of the window.
const DESIGN_WIDTH = LAYOUT.designWidth;
const DESIGN_HEIGHT = LAYOUT.designHeight;
const UPRIGHT_WIDTH = LAYOUT.uprightWidth;
const UPRIGHT_HEIGHT = LAYOUT.uprightHeight;
const PLOT_HEIGHT = LAYOUT.plotHeight;
const PANEL_WIDTH = CONTROLS.Panel2.width;
const PANEL2_HEIGHT = CONTROLS.Panel2.height;
const PANEL3_HEIGHT = CONTROLS.Panel3.height;
const GAP = LAYOUT.gap;
// Upright and narrower than this (a phone), the evaluation page leaves the scaled form and is laid
// out in the window's width, its text at a size to read (see .reflow in the style sheet).
const NARROW_WIDTH = 600;
const STRIP_UPRIGHT_HEIGHT = LAYOUT.uprightStripHeight;

const $ = (id) => document.getElementById(id);

// ---- Language -----------------------------------------------------------------------------------

// The page's language, from its address and the browser's languages.
function pageLanguage() {
  const languages = navigator.languages && navigator.languages.length ? navigator.languages
                                                                      : [navigator.language];
  return chooseLanguage(location.search, languages);
}

// The German pages' pictures, as the markup holds them.
let germanPictures = null;

// Puts the page into its language: the captions of the form by their keys in the translation
// catalogue, the page's own texts and names by their names, the pages' pictures and their texts.
function translatePage(language) {
  document.documentElement.lang = language;
  for (const link of document.querySelectorAll("#languages a")) {
    link.setAttribute("aria-current", link.lang === language ? "true" : "false");
  }
  $("languages").hidden = false;
  for (const [name, control] of Object.entries(CONTROLS)) {
    if (control.caption === null) continue;
    const element = $(name);
    const shown = control.kind === "RadioButton" ? element.querySelector("span") : element;
    shown.textContent = translate(control.caption, language);
  }
  for (const element of document.querySelectorAll("[data-text]")) {
    element.textContent = namedText(element.dataset.text, language);
  }
  for (const element of document.querySelectorAll("[data-label]")) {
    element.setAttribute("aria-label", namedText(element.dataset.label, language));
  }
  // The unknowns' buttons by their whole captions.
  for (const element of document.querySelectorAll("[data-accessible]")) {
    element.setAttribute("aria-label", translate({ context: "lk::TForm1",
                                                   german: element.dataset.accessible }, language));
  }
  classCodeButton(language);
  for (const element of document.querySelectorAll("[data-alt]")) {
    element.alt = namedText(element.dataset.alt, language);
  }
  // A page picture's text for screen readers, one paragraph a line.
  for (const element of document.querySelectorAll("[data-paragraphs]")) {
    element.replaceChildren(...namedText(element.dataset.paragraphs, language).split("\n")
      .map((line) => {
        const p = document.createElement("p");
        p.textContent = line;
        return p;
      }));
  }
  const info = $("Image2").querySelector("img");
  if (germanPictures === null) {
    germanPictures = { info: info.getAttribute("src"),
                       data: $("Image3").querySelector("img").getAttribute("src") };
  }
  const pictures = language === "en" ? english : germanPictures;
  if (info.src !== pictures.info) info.src = pictures.info;
  showDataPage(language);
}

// ---- The lesson --------------------------------------------------------------------------------
// A teacher's class copy of the page carries the lesson's settings in a block of its own (see
// readLesson); the page passes them to the core, which holds the answers back while they say so.

// The block of a class copy, and where a class copy puts it: before the end of the head.
const LESSON_ID = "lichtkurven-lesson";
// The block of the teacher's guides (see web/assemble.mjs).
const GUIDES_ID = "lichtkurven-guides";
// (The end tag is written in two pieces: this script's own text may not hold it whole.)
const lessonBlock = (settings) =>
  `<script type="application/json" id="${LESSON_ID}">${JSON.stringify(settings)}<` +
  "/script>\n";

// The lesson's settings as this file carries them: { fixed, settings }. Fixed in a class copy,
// whose block holds an object (settings it does not know are left to later versions); a block
// that is no such object counts as none, and the page starts as the teacher's original.
export function readLesson(text) {
  if (typeof text !== "string") return { fixed: false, settings: { holdBackAnswers: false } };
  try {
    const value = JSON.parse(text);
    if (value === null || typeof value !== "object" || Array.isArray(value)) throw new Error();
    const settings = { holdBackAnswers: value.holdBackAnswers === true };
    // The class code the teacher wrote into the copy; the core reads it (a malformed one counts
    // as none).
    if (typeof value.classCode === "string") settings.classCode = value.classCode;
    return { fixed: true, settings };
  } catch {
    return { fixed: false, settings: { holdBackAnswers: false } };
  }
}

// A part that the file holds compressed (raw deflate, in base64; web/assemble.mjs), as a
// Response to read it from.
const unpacked = (base64) => new Response(new Blob([decodeBase64(base64)]).stream()
  .pipeThrough(new DecompressionStream("deflate-raw")));

// The text of a part that the file holds compressed.
async function unpack(base64) {
  return unpacked(base64).text();
}

// The bytes of a part that the file holds compressed.
async function unpackBytes(base64) {
  return new Uint8Array(await unpacked(base64).arrayBuffer());
}

// The teacher's guide in both languages as the page carries them (packed, in a block of data of
// their own), or null where the page carries none (a class copy that holds the answers back).
function packedGuides() {
  const block = $(GUIDES_ID);
  return block === null || block.textContent === "" ? null : JSON.parse(block.textContent);
}

// The guides unpacked once at start, so that opening one is at once the click's own new tab.
const guideTexts = {};
function unpackGuides() {
  const packed = packedGuides();
  if (packed === null) return;
  for (const language of ["de", "en"]) {
    unpack(packed[language]).then((text) => { guideTexts[language] = text; });
  }
}

// The file this page was built as: its source block (compressed, see web/assemble.mjs) with the
// parts the page reads back from itself put in place of their markers, in one pass. A class copy
// rebuilds the file it was made from, without its own block of settings.
async function ownSource() {
  const block = $("lichtkurven-source");
  const template = await unpack(JSON.parse(block.textContent));
  const parts = {
    STYLE: document.querySelector("head > style").textContent,
    APP: document.querySelector('script[type="module"]').textContent,
    SOURCE: block.textContent,
    GUIDES: $(GUIDES_ID) === null ? "" : $(GUIDES_ID).textContent,
    INFO: germanPictures.info,
    DATA: germanPictures.data,
  };
  return template.replace(/@@LK_([A-Z]+)@@/g, (whole, name) => parts[name]);
}

// The class copy: the page as it was built, with the block of the settings before the end of
// its head; without the teacher's guide where the lesson offers none (withGuide false), so that
// its answers stand nowhere in the file.
export function classCopy(source, settings, withGuide = true) {
  const at = source.indexOf("</head>");
  const copy = source.slice(0, at) + lessonBlock(settings) + source.slice(at);
  if (withGuide) return copy;
  const guides = copy.indexOf(`<script type="application/json" id="${GUIDES_ID}">`);
  if (guides < 0) return copy;
  const text = copy.indexOf(">", guides) + 1;
  return copy.slice(0, text) + copy.slice(copy.indexOf("</" + "script>", text));
}

// The data page as the core last described it: the words for screen readers (null until the
// core has spoken: the page's own words without the redshifts stand till then), and the form that
// gives the pictures with the redshifts, which the core carries and hands out only once the lesson
// shows those values. The page itself holds the pictures without them (assets/data-held-back*).
let dataPage = { text: null, form: null, shown: false };
const fullDataPictures = {};

// A PNG's bytes as a data address (the page's policy allows no other pictures).
function pngAddress(bytes) {
  let binary = "";
  for (let i = 0; i < bytes.length; i += 0x8000) {
    binary += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  }
  return `data:image/png;base64,${btoa(binary)}`;
}

// The data page's picture and its words for screen readers, with or without the redshifts.
function showDataPage(language) {
  const data = $("Image3").querySelector("img");
  let shown = language === "en" ? english.data : germanPictures.data;
  if (dataPage.shown && dataPage.form !== null) {
    if (!(language in fullDataPictures)) {
      const bytes = dataPage.form.dataPicture(language === "en");
      if (bytes !== null) fullDataPictures[language] = pngAddress(bytes);
    }
    if (language in fullDataPictures) shown = fullDataPictures[language];
  }
  if (data.src !== shown) data.src = shown;
  const text = $("Image3Text");
  const words = dataPage.text !== null ? dataPage.text : namedText("DataPageHeldBackText", language);
  if (text.dataset.words !== words) {
    text.dataset.words = words;
    text.replaceChildren(...words.split("\n").map((line) => {
      const p = document.createElement("p");
      p.textContent = line;
      return p;
    }));
  }
}

// Offers a text (or bytes) as a file of the given name and type; the address is given up a
// minute later.
function offerFile(content, name, type) {
  const url = URL.createObjectURL(new Blob([content], { type }));
  const link = document.createElement("a");
  link.href = url;
  link.download = name;
  link.hidden = true;
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 60000);
}

// The teacher's guide in the language, as a document of its own in a new tab.
async function openGuide(language) {
  const key = language === "en" ? "en" : "de";
  const packed = packedGuides();
  if (packed === null) return;
  const text = key in guideTexts ? guideTexts[key] : await unpack(packed[key]);
  const url = URL.createObjectURL(new Blob([text],
                                           { type: "text/html;charset=utf-8" }));
  const link = document.createElement("a");
  link.href = url;
  link.target = "_blank";
  link.rel = "noopener";
  link.hidden = true;
  document.body.appendChild(link);
  link.click();
  link.remove();
}

// The class code of the key shown in the dialog (bindTeachersKey), for the class copy; null
// while no key is shown.
let teachersClassCode = null;

// "Für Lehrkräfte…": the dialog of the lesson's settings. In the teacher's page it offers the
// setting and the class copy; in a class copy it says what the copy holds fixed.
function bindTeachers(lesson, bridge) {
  const dialog = $("teachers");
  // A lesson that holds the answers back offers no way to the guide, which lists them.
  $("teachersGuide").hidden = packedGuides() === null ||
    !bridge.offersGuide(lesson.settings.holdBackAnswers === true);
  $("teachersSetup").hidden = lesson.fixed;
  const fixed = $("teachersFixed");
  fixed.hidden = !lesson.fixed;
  if (lesson.fixed) {
    fixed.dataset.text = lesson.settings.holdBackAnswers ? "TeachersFixedHeldBack"
                                                         : "TeachersFixedShown";
    fixed.textContent = namedText(fixed.dataset.text, document.documentElement.lang);
  }
  let opener = null;
  $("Button12").addEventListener("click", () => {
    opener = document.activeElement;
    dialog.showModal();
    (lesson.fixed ? $("teachersClose") : $("teachersHoldBack")).focus();
  });
  dialog.addEventListener("close", () => (opener || $("Button12")).focus());
  $("teachersClose").addEventListener("click", () => dialog.close());
  $("teachersGuide").addEventListener("click", () => openGuide(document.documentElement.lang));
  // The lesson's settings as the dialog shows them.
  const settings = () => {
    const chosen = { holdBackAnswers: $("teachersHoldBack").checked };
    // The class code of the key the teacher made or typed (bindTeachersKey); never the key.
    if (teachersClassCode !== null) chosen.classCode = teachersClassCode;
    return chosen;
  };
  $("teachersDownload").addEventListener("click", async () => {
    const chosen = settings();
    const copy = classCopy(await ownSource(), chosen, bridge.offersGuide(chosen.holdBackAnswers));
    offerFile(copy, `${namedText("TeachersCopyName", document.documentElement.lang)}.html`,
              "text/html");
  });
  // The package for a learning platform: the class copy as its launch file, beside the manifest
  // and the schema files, as the build's package holds them (web/scorm_package.js). Its name
  // carries the class code, so that the packages of several classes can lie side by side.
  $("teachersPackage").addEventListener("click", async () => {
    const chosen = settings();
    const page = new TextEncoder().encode(classCopy(await ownSource(), chosen,
                                                    bridge.offersGuide(chosen.holdBackAnswers)));
    const schemas = {};
    for (const [name, packed] of Object.entries(platformPackage.schemas)) {
      schemas[name] = await unpackBytes(packed);
    }
    const zip = await zipFiles(packageFiles(page, schemas, platformPackage.version));
    const code = "classCode" in chosen ? `-${chosen.classCode}` : "";
    offerFile(zip, `lichtkurven-scorm12${code}.zip`, "application/zip");
  });
}

// ---- The teacher's key -----------------------------------------------------------------------
// The part "Unbekannte Supernovae" of the dialog for teachers (in the teacher's page only): a new
// key from the browser's cryptographic random source with its class code, and the answer table
// of a typed key, which the page prints (see the print style) and saves. The core makes the key,
// reads what is typed and writes every text of the table; nothing here shows an unknown's z
// without the key.

function bindTeachersKey(bridge) {
  const field = $("keyField");
  const message = $("keyMessage");
  const answers = $("keyAnswers");
  let typedKey = "";
  const ask = $("keyAsk");
  const show = () => {
    ask.hidden = true;
    const read = bridge.answerTable(field.value);
    if (message.textContent !== read.message) message.textContent = read.message;
    // What is no key changes nothing: the table of the last key stays.
    if (read.message !== "") return;
    answers.hidden = read.table === null;
    if (read.table === null) {
      typedKey = "";
      teachersClassCode = null;
      return;
    }
    typedKey = read.table.key;
    teachersClassCode = read.table.code;
    $("keyTableCaption").textContent = read.table.caption;
    $("keyTable").tBodies[0].replaceChildren(...read.table.rows.map((cells) => {
      const row = document.createElement("tr");
      cells.forEach((text, column) => {
        const cell = document.createElement(column === 0 ? "th" : "td");
        if (column === 0) cell.scope = "row";
        cell.textContent = text;
        row.appendChild(cell);
      });
      return row;
    }));
  };
  field.addEventListener("input", show);
  $("keyNew").addEventListener("click", () => {
    const made = bridge.newKey(crypto.getRandomValues(new Uint8Array(12)));
    if (made === null) return;
    $("keyShownKey").value = made.key;
    $("keyShownCode").value = made.code;
    $("keyShown").hidden = false;
    field.value = made.key;
    show();
    // A new key shows its code at once, its answers only when the teacher asks for them.
    answers.hidden = true;
    ask.hidden = false;
    $("keyShowAnswers").focus();
  });
  $("keyShowAnswers").addEventListener("click", () => {
    ask.hidden = true;
    answers.hidden = false;
    $("keyPrint").focus();
  });
  // The texts of the table follow the page's language each time the dialog opens.
  $("Button12").addEventListener("click", () => {
    if (field.value !== "" && ask.hidden) show();
  });
  const printing = () => !$("teachers").open || answers.hidden;
  $("keyPrint").addEventListener("click", () => window.print());
  // While the dialog shows a table, the page prints that table alone.
  window.addEventListener("beforeprint", () => {
    document.body.classList.toggle("print-answers", !printing());
  });
  window.addEventListener("afterprint", () => document.body.classList.remove("print-answers"));
  $("keySave").addEventListener("click", () => {
    const text = bridge.answerCsv(typedKey);
    if (text === "") return;
    const language = document.documentElement.lang;
    offerFile(text, `${namedText("KeyDocumentName", language)}-${teachersClassCode}.csv`,
              "text/csv;charset=utf-8");
  });
}

// "Klassenübersicht…" in the dialog for teachers: the class's table files opened, their values
// per supernova with mean and spread, the key for the deviations on the unknowns, printed
// through the page's print rules and saved as a CSV table. The core keeps the files and makes
// every text; the page shows them.
function bindOverview(bridge) {
  const dialog = $("overview");
  const chooser = $("overviewFiles");
  const text = (context, german) =>
    translate({ context, german }, document.documentElement.lang);
  const overviewText = (german) => text("lk::Overview", german);
  const texts = () => {
    $("teachersOverview").textContent = text("lk::Teachers", "Klassenübersicht…");
    $("overviewOpen").textContent = overviewText("Dateien öffnen…");
    $("overviewKeyLabel").textContent = overviewText("&Lehrerschlüssel:").replace("&", "");
    $("overviewPrint").textContent = overviewText("Drucken…");
    $("overviewSave").textContent = overviewText("Speichern…");
    $("overviewClose").textContent = overviewText("Schließen");
  };
  // A table of the core's content; with `removable`, a button per row that takes its file out.
  const table = (content, removable) => {
    const section = document.createElement("section");
    const caption = document.createElement("h3");
    caption.textContent = content.caption;
    const grid = document.createElement("table");
    grid.setAttribute("aria-label", content.caption);
    const head = grid.createTHead().insertRow();
    for (const title of content.header) {
      const cell = document.createElement("th");
      cell.scope = "col";
      cell.textContent = title;
      head.appendChild(cell);
    }
    if (removable) head.appendChild(document.createElement("td"));
    const body = grid.createTBody();
    content.rows.forEach((cells, position) => {
      const row = body.insertRow();
      for (const cell of cells) {
        const shown = row.insertCell();
        shown.textContent = cell.text;
        if (cell.number) shown.className = "number";
      }
      if (removable) {
        const button = document.createElement("button");
        button.type = "button";
        button.className = "remove";
        button.textContent = overviewText("Datei herausnehmen");
        button.setAttribute("aria-label", `${button.textContent}: ${cells[0].text}`);
        button.addEventListener("click", () => removable(position));
        row.insertCell().appendChild(button);
      }
    });
    section.append(caption, grid);
    return section;
  };
  const show = () => {
    texts();
    const content = bridge.overviewContent();
    if (content === null) return;
    $("overviewTitle").textContent = content.title;
    $("overviewLines").replaceChildren(...content.lines.map((line) => {
      const paragraph = document.createElement("p");
      paragraph.textContent = line;
      return paragraph;
    }));
    // A file taken out by its button; the focus goes to the next file's button.
    const remove = (position) => {
      bridge.overviewRemove(position);
      show();
      const next = $("overviewTables").querySelectorAll("button.remove");
      (next[Math.min(position, next.length - 1)] || $("overviewOpen")).focus();
    };
    $("overviewTables").replaceChildren(table(content.files, remove), table(content.supernovae),
                                        table(content.values));
    const empty = content.files.rows.length === 0;
    $("overviewPrint").disabled = empty;
    $("overviewSave").disabled = empty;
  };
  let opener = null;
  $("teachersOverview").addEventListener("click", () => {
    opener = document.activeElement;
    $("overviewMessage").textContent = "";
    show();
    dialog.showModal();
    $("overviewOpen").focus();
  });
  $("Button12").addEventListener("click", texts);
  dialog.addEventListener("close", () => (opener || $("teachersOverview")).focus());
  $("overviewClose").addEventListener("click", () => dialog.close());
  $("overviewOpen").addEventListener("click", () => chooser.click());
  chooser.addEventListener("change", async () => {
    const chosen = Array.from(chooser.files);
    chooser.value = "";
    if (chosen.length === 0) return;
    const files = [];
    const problems = [];
    for (const file of chosen) {
      try {
        files.push({ name: file.name, bytes: new Uint8Array(await file.arrayBuffer()) });
      } catch {
        problems.push(bridge.fileMessage(0, file.name, ""));
      }
    }
    const message = bridge.overviewOpen(files);
    if (message !== "") problems.push(message);
    $("overviewMessage").textContent = problems.join("\n");
    show();
  });
  $("overviewKey").addEventListener("input", () => {
    bridge.overviewSetKey($("overviewKey").value);
    show();
  });
  $("overviewPrint").addEventListener("click", () => {
    const root = document.documentElement;
    root.classList.add("printOverview");
    window.addEventListener("afterprint", () => root.classList.remove("printOverview"),
                            { once: true });
    window.print();
  });
  $("overviewSave").addEventListener("click", () => {
    offerFile(bridge.overviewCsv(), `${overviewText("klassenuebersicht")}.csv`, "text/csv");
  });
}

// The class code as the core last showed it ("" for none) and whether it stays.
let classCodeShown = { code: "", fixed: false };

// The caption of "Klassencode…": with a code, the code.
function classCodeButton(language) {
  const button = $("Button13");
  if (button === null) return;
  if (classCodeShown.code === "") {
    button.textContent = translate({ context: "lk::TForm1", german: "Klassencode…" }, language);
    button.removeAttribute("aria-label");
  } else {
    button.textContent = namedText("ClassCodeButton", language).replace("%1", classCodeShown.code);
    button.setAttribute("aria-label", `${translate({ context: "lk::TForm1",
                                                     german: "Klassencode…" }, language)} ` +
                                      classCodeShown.code);
  }
}

// The core set a class code: the row of the unknowns shows, and the button names the code.
function showClassCode(code, fixed) {
  classCodeShown = { code, fixed };
  for (const name of ["LabelUnknown", "RadioButtonA", "RadioButtonB", "RadioButtonC",
                      "RadioButtonD", "RadioButtonE"]) {
    $(name).hidden = code === "";
  }
  classCodeButton(document.documentElement.lang);
}

// Draws a dialog's state as its model gives it: the part shown, the texts and values, where the
// focus goes.
function drawDialog(described, state) {
  if (described.heading !== null) $(described.heading).textContent = state.title;
  for (const [name, block] of Object.entries(described.parts)) $(block).hidden = name !== state.part;
  for (const shown of state.controls) {
    const target = $(described.controls[shown.id].element);
    const kind = described.controls[shown.id].kind;
    if (kind === "TextField") {
      if (target.value !== shown.text) target.value = shown.text;
    } else {
      target.textContent = shown.text;
    }
    // A message without words stays in place, empty, so that its words are told when they come.
    if (kind !== "Message") target.hidden = !shown.shown;
  }
  if (state.focus !== "") {
    const focus = $(described.controls[state.focus].element);
    focus.focus();
    if (state.selectAll) focus.select();
  }
}

// The end screen (form/end_screen.h) in place of the form; "Neu starten" starts the page again.
function bindEndScreen(form) {
  const described = DIALOGS.endScreen;
  const screen = $(described.element);
  for (const [control, c] of Object.entries(described.controls)) {
    if (c.kind !== "PushButton") continue;
    $(c.element).addEventListener("click", () => {
      const state = form.dialogEvent("endScreen", control, "");
      if (state !== null && state.outcome === "accepted") location.reload();
    });
  }
  return {
    open(inPlatform) {
      const state = form.dialogEvent("endScreen", "",
                                     document.documentElement.lang + (inPlatform ? " platform" : ""));
      if (state === null) return;
      screen.hidden = false;
      drawDialog(described, state);
    },
  };
}

// A dialog as the core describes it (lichtkurven:dialogs), driven by its model in the core: the
// page passes in what the user does, by the controls' ids, and draws the state the model answers.
// Enter in a field presses the default button, Esc the cancel button. A button that closes the
// dialog (a question's answer) closes it first and is passed on once it is closed. Once closed,
// the focus goes back to where it was (or to `fallback`), and then `closed` runs.
function bindDialog(form, id, fallback, closed = () => {}) {
  const described = DIALOGS[id];
  const dialog = $(described.element);
  const element = (control) => $(described.controls[control].element);
  let opener = null;
  let part = "";
  const show = (state) => {
    if (state === null || state.outcome !== "open") {
      if (dialog.open) dialog.close();
      return;
    }
    part = state.part;
    drawDialog(described, state);
  };
  const send = (control, value = "") => show(form.dialogEvent(id, control, value));
  const fields = Object.keys(described.controls)
    .filter((control) => described.controls[control].kind === "TextField");
  const press = (control) => {
    // The fields as they stand, whatever filled them (typing, pasting, the browser's own filling).
    for (const field of fields) {
      const inPart = [part, ""].includes(described.controls[field].part);
      if (inPart) form.dialogEvent(id, field, element(field).value);
    }
    if (described.controls[control].closes) dialog.close(control);
    else send(control);
  };
  // The button of the part shown that has the given role (default or cancel).
  const buttonOf = (role) => Object.keys(described.controls).find((control) => {
    const c = described.controls[control];
    return c[role] && (c.part === "" || c.part === part);
  });
  for (const [control, c] of Object.entries(described.controls)) {
    if (c.kind === "PushButton") {
      element(control).addEventListener("click", () => press(control));
    } else if (c.kind === "TextField") {
      const field = element(control);
      field.addEventListener("input", () => send(control, field.value));
      field.addEventListener("keydown", (event) => {
        if (event.key === "Enter" && buttonOf("default") !== undefined) {
          event.preventDefault();
          press(buttonOf("default"));
        }
      });
    }
  }
  dialog.addEventListener("cancel", (event) => {
    const cancel = buttonOf("cancel");
    if (cancel !== undefined) {
      event.preventDefault();
      press(cancel);
    }
  });
  dialog.addEventListener("close", () => {
    const answer = dialog.returnValue;
    (opener || fallback).focus();
    if (answer !== "" && Object.hasOwn(described.controls, answer)) send(answer);
    closed();
  });
  return {
    open() {
      opener = document.activeElement;
      const state = form.dialogEvent(id, "", document.documentElement.lang);
      if (state === null) return;
      dialog.returnValue = "";
      dialog.showModal();
      show(state);
    },
  };
}

// "Klassencode…": the class code dialog (form/class_code_dialog.h).
function bindClassCode(form) {
  const dialog = bindDialog(form, "classCode", $("Button13"));
  $("Button13").addEventListener("click", () => dialog.open());
}

// The address of the page in a language, for a reload to keep it.
function rememberLanguage(language) {
  try {
    const address = new URL(location.href);
    address.searchParams.set("lang", language);
    history.replaceState(history.state, "", address.href);
  } catch {
    // an address that cannot change keeps the language of its start
  }
}

// ---- Messages instead of the window -------------------------------------------------------------

function showNoWebAssembly() {
  $("Form1").hidden = true;
  $("noWasm").hidden = false;
}

// The kinds of fault by the names of their texts.
const FAULTS = {
  abort: "FaultAbort",
  exception: "FaultException",
  argument: "FaultArgument",
  error: "FaultError",
};

// The core has failed: the window goes, a message says so and offers a new start.
function showFailure(fault) {
  $("viewport").hidden = true;
  $("endScreen").hidden = true;
  const kind = namedText(FAULTS[fault.kind] || FAULTS.error, document.documentElement.lang);
  $("failureDetail").textContent = `${fault.call}: ${kind}` +
                                   (fault.detail ? ` (${fault.detail})` : "");
  $("failure").hidden = false;
  $("failureRestart").focus();
}

// ---- Scaling ------------------------------------------------------------------------------------

// The form fills the window as far as it fits. A window taller than wide (a tablet or phone held
// upright) gets the panels under the plot, so the plot can take the window's width. Where a whole
// number of device pixels per plot pixel loses little, the scale is rounded down to it, so the
// plot stays sharp.
function fit() {
  const form = $("Form1");
  const ratio = window.devicePixelRatio || 1;
  const upright = window.innerHeight > window.innerWidth;
  form.classList.toggle("upright", upright);
  const [width, height] = upright ? [UPRIGHT_WIDTH, UPRIGHT_HEIGHT] : [DESIGN_WIDTH, DESIGN_HEIGHT];
  let scale = Math.min(window.innerWidth / width, window.innerHeight / height);
  const devicePixels = scale * ratio;
  if (devicePixels >= 1 && Math.floor(devicePixels) >= 0.85 * devicePixels) {
    scale = Math.floor(devicePixels) / ratio;
  }
  form.style.transform = `scale(${scale})`;
  form.dataset.scale = String(scale);
  // Shown on fewer device pixels than it has, a picture is filtered down (every line kept,
  // lighter); from one device pixel per picture pixel on, each pixel is shown as a block, sharp.
  form.classList.toggle("shrunk", scale * ratio < 1);
  const pageHeight = reflowEvaluation(upright, scale);
  placePanels(upright, scale, ratio,
              pageHeight === null ? 0 : Math.max(0, pageHeight - PLOT_HEIGHT * scale));
}

// On a phone the evaluation page stands at one CSS pixel per CSS pixel in the window's width,
// from the window's top, over the plot, and as tall as its content; the window scrolls it and the
// panels under it, above a strip for the language switch. Elsewhere it keeps its place over the
// plot. Returns the page's height in the window, or null where it keeps its place.
function reflowEvaluation(upright, scale) {
  const page = $("Panel6");
  const viewport = $("viewport");
  const reflow = upright && window.innerWidth < NARROW_WIDTH && !page.hidden;
  const was = viewport.classList.contains("reflow");
  $("Form1").classList.toggle("reflow", reflow);
  viewport.classList.toggle("reflow", reflow);
  if (!reflow) {
    page.style.width = page.style.transform = "";
    if (was) viewport.scroll(0, 0);
    return null;
  }
  page.style.transform = `scale(${1 / scale})`;
  page.style.width = `${viewport.clientWidth}px`;
  return page.getBoundingClientRect().height;
}

// Upright, the two panels take the room left under the plot, as they are drawn, only larger:
// side by side or one over the other, whichever shows them larger, and never smaller than the
// plot (the form's scale); the strip of the task line and the legend stands under the button
// panel, as wide as it. They stand centred under the plot, on whole device pixels, and clear of
// the language switch in the window's corner where they can; under an evaluation page laid out
// in the window's width (see reflowEvaluation) they stand as they would, moved down by `shift`.
// In the window's shape they keep their places of the design.
function placePanels(upright, scale, ratio, shift) {
  const panels = [$("Panel2"), $("Panel3"), $("Panel7")];
  if (!upright) {
    for (const panel of panels) panel.style.left = panel.style.top = panel.style.transform = "";
    return;
  }
  const top = (PLOT_HEIGHT + GAP) * scale;
  const corner = $("languages").getBoundingClientRect();
  // The panels' boxes in an arrangement at a scale, in CSS pixels of the page.
  const boxes = (a, size) => {
    const left = Math.max(0, (UPRIGHT_WIDTH * scale - a.width * size) / 2);
    return [[0, 0, PANEL2_HEIGHT], [...a.panel3, PANEL3_HEIGHT],
            [a.panel3[0], a.panel3[1] + PANEL3_HEIGHT + GAP, STRIP_UPRIGHT_HEIGHT]]
      .map(([x, y, height]) => ({
      left: left + x * size, top: top + y * size, right: left + (x + PANEL_WIDTH) * size,
      bottom: top + (y + height) * size,
    }));
  };
  const clear = (box) => box.right <= corner.left || box.left >= corner.right ||
                         box.bottom <= corner.top || box.top >= corner.bottom;
  const arrangements = [
    { width: 2 * PANEL_WIDTH + GAP, height: PANEL2_HEIGHT, panel3: [PANEL_WIDTH + GAP, 0] },
    { width: PANEL_WIDTH,
      height: PANEL2_HEIGHT + GAP + PANEL3_HEIGHT + GAP + STRIP_UPRIGHT_HEIGHT,
      panel3: [0, PANEL2_HEIGHT + GAP] },
  ].map((a) => {
    let size = Math.max(scale, Math.min(window.innerWidth / a.width,
                                        (window.innerHeight - top) / a.height));
    if (!boxes(a, size).every(clear)) {
      size = Math.max(scale, Math.min(size, (corner.top - top) / a.height));
    }
    return { ...a, size };
  });
  const best = arrangements.reduce((a, b) => (b.size > a.size ? b : a));
  // On whole device pixels; upwards, so that the lowest panel stays inside the window.
  const onDevice = (v, to = Math.round) => to(v * ratio) / ratio;
  boxes(best, best.size).forEach((box, i) => {
    panels[i].style.left = `${onDevice(box.left) / scale}px`;
    panels[i].style.top = `${onDevice(box.top + shift, Math.floor) / scale}px`;
    panels[i].style.transform = `scale(${best.size / scale})`;
  });
}

// ---- The window ---------------------------------------------------------------------------------

// The name of a control as the form knows it: its id, or for a radio button its label's.
function controlName(element) {
  if (!element) return "";
  if (element.type === "radio") return element.closest("label").id;
  return element.id || "";
}

function controlElement(name) {
  const element = $(name);
  return element.classList.contains("radio") ? element.querySelector("input") : element;
}

// The session with the learning platform that launched the page (see platform.js); without one
// it does nothing.
const platform = new Platform();
// The end screen, once bound (bindEndScreen).
let endScreen = null;

// The form with its edition (what it shows, on the page's elements) and the scroll bars that
// report to it. The bars take their ranges from the core.
function createWindow(bridge) {
  let form = null;
  const bars = BAR_NAMES.map((name, bar) => new ScrollBar($(name), bridge.range(bar), {
    step: (delta) => form.step(bar, delta),
    drag: (position) => form.scroll(bar, position),
    dragStart: () => form.beginDrag(bar),
    dragEnd: () => form.endDrag(bar),
    wheel: (event) => form.wheel(bar, event),
  }));
  const canvas = $("PaintBox1");
  const edition = {
    setPosition: (bar, position) => bars[bar].show(position),
    enableBar: (bar, enabled) => bars[bar].setEnabled(enabled),
    showControl: (name, shown) => {
      $(name).hidden = !shown;
      if (name === "Label5") showGrabbable(form, canvas);
    },
    pageShown: () => {
      showGrabbable(form, canvas);
      fit();
    },
    focus: (name) => controlElement(name).focus(),
    focused: () => controlName(document.activeElement),
    announce: (text) => { $("plotDescription").textContent = text; },
    // A browser lets a script close only a window that a script opened or one that has shown
    // nothing else; elsewhere the end screen stays with a way to start again (and the browser
    // is not asked, which it would refuse with a warning). Inside a learning platform the
    // session has ended for this page: the end screen points back to the course instead.
    close: () => {
      platform.finish();
      $("viewport").hidden = true;
      if (endScreen !== null) endScreen.open(platform.inside);
      if (window.opener !== null || history.length === 1) window.close();
    },
  };
  Object.assign(edition, labEdition(), {
    // What the core reports to the learning platform that launched the page, if one did.
    reportToPlatform: (report) => platform.report(report),
    // The strip under the form: the task line, a live region that screen readers tell when it
    // changes, and the legend's line of the red drawing, shown while there is one.
    showClassCode,
    showTask: (step, task, chosen) => {
      const line = $("Label11");
      line.dataset.step = String(step);
      if (line.textContent !== task) line.textContent = task;
      $("Label13").textContent = chosen;
      $("Label13").hidden = $("Shape3").hidden = chosen === "";
    },
  });
  form = createForm(bridge, edition, { locale: navigator.language });
  dataPage.form = form;
  showDataPage(document.documentElement.lang);
  return { form, bars };
}

// The cursor over the plot, as the core offers it.
function showGrabbable(form, canvas) {
  if (form === null) return;
  const cursor = form.cursor();
  canvas.classList.toggle("grabbing", cursor === "grabbing");
  canvas.classList.toggle("grab", cursor === "grab");
}

// The plot: every pointer and the wheel go to the core, which makes the gestures of them (a
// mouse or one finger drags the red drawing, two fingers pinch its time axis while their centre
// drags, the wheel steps the stretch). Positions in plot pixels.
function bindPlot(form, canvas) {
  const plotPoint = (event) => {
    const box = canvas.getBoundingClientRect();
    return { x: (event.clientX - box.left) * canvas.width / box.width,
             y: (event.clientY - box.top) * canvas.height / box.height };
  };
  // Phases: 0 down, 1 move, 2 up, 3 cancel.
  const pass = (phase) => (event) => {
    const p = plotPoint(event);
    if (!form.pointer(event, phase, p.x, p.y)) return;
    if (phase === 0) {
      event.preventDefault();
      try {
        canvas.setPointerCapture(event.pointerId);
      } catch {
        // not every pointer can be captured
      }
    }
    showGrabbable(form, canvas);
  };
  canvas.addEventListener("pointerdown", pass(0));
  canvas.addEventListener("pointermove", pass(1));
  canvas.addEventListener("pointerup", pass(2));
  canvas.addEventListener("pointercancel", pass(3));
  canvas.addEventListener("lostpointercapture", pass(3));
  canvas.addEventListener("contextmenu", (event) => event.preventDefault());
  canvas.addEventListener("wheel", (event) => {
    if (form.wheel(-1, event)) event.preventDefault();
  }, { passive: false });
}

function bindControls(form, bridge) {
  // The window takes keys while it stands and no question is put over it.
  const running = () => !bridge.failed && !$("viewport").hidden && !$("saveQuestion").open &&
                         !$("teachers").open && !$("classCode").open;
  for (const radio of document.querySelectorAll('input[name="choice"]')) {
    radio.addEventListener("change", (event) => {
      if (!event.target.checked) return;
      const name = controlName(event.target);
      form.choose(CHOICES.find((choice) => choice.radio === name).entry);
    });
  }
  $("Button2").addEventListener("click", () => form.end());
  $("Button5").addEventListener("click", () => form.showPage("Panel4"));
  $("Button1").addEventListener("click", () => form.showPage("Panel5"));
  const back = () => form.leavePage();
  $("Button3").addEventListener("click", back);
  $("Button4").addEventListener("click", back);
  endScreen = bindEndScreen(form);

  // Every key goes to the core with the focused control; the page does what it answers. The
  // language switch beside the form takes its own keys but Tab, which goes round the form's tab
  // stops and then the switch, and Esc, which closes an open page wherever the focus is.
  document.addEventListener("keydown", (event) => {
    // A key that a field took for itself (Enter in the class code's field) is not the form's.
    if (!running() || event.defaultPrevented) return;
    const focused = document.activeElement;
    const links = Array.from(document.querySelectorAll("#languages a"));
    const link = links.indexOf(focused);
    if (link >= 0 && event.key !== "Tab" && event.key !== "Escape") return;
    const action = form.key(event, link >= 0 ? "" : controlName(focused));
    if (action.outcome === "notOurs") return;
    event.preventDefault();
    if (action.outcome === "click") {
      $(action.name).click();
    } else if (action.outcome === "focus") {
      const next = link + (event.shiftKey ? -1 : 1);
      if (link >= 0 && next >= 0 && next < links.length) links[next].focus();
      else if (link < 0 && action.wrapped) links[event.shiftKey ? links.length - 1 : 0].focus();
      else controlElement(action.name).focus();
    }
  });
  // A press on what cannot take the focus (a panel, a label, the plot, a disabled bar or button)
  // leaves the focus where it is, as in the window.
  $("Form1").addEventListener("mousedown", (event) => {
    if (!event.target.closest("button:enabled, input:enabled, .scrollbar[tabindex]")) {
      event.preventDefault();
    }
  });
  // A disabled button gets no mousedown, but the browsers still take the focus away on its
  // pointerdown unless that is cancelled.
  $("Form1").addEventListener("pointerdown", (event) => {
    if (event.target.closest("button:disabled, input:disabled")) event.preventDefault();
  });
  // A push button keeps the focus it takes from the pointer, in every browser.
  for (const button of document.querySelectorAll("#Form1 button, .radio input")) {
    button.addEventListener("pointerdown", (event) => {
      event.currentTarget.focus({ preventScroll: true });
    });
  }
}

// ---- The lab ------------------------------------------------------------------------------------
// "Übernehmen", "Auswertung" and the evaluation page with its diagram, table and lines, saving
// and opening its table as files, printing it, and the question of "Ende" while records are
// unsaved. What happens is the core's; this shows it and hands the browser's files to it.

// The last file offered for saving, whose address is given up at the next one (the browser gives
// up the last one with the page).
let offeredFile = null;
// Why saving failed, told once the core has finished with the save.
let saveFailure = null;
// The question of "Ende", once bound (bindLab).
let saveQuestion = null;
// The diagram's last picture from the core, shown again after printing.
let diagramPicture = null;

// The diagram's shapes (the core's lk_diagram_shapes) drawn on the canvas at `scale` times its
// pixels, so that a printer gets it at its own resolution; the look is the screen's.
const SHAPE = { line: 0, dashed: 1, fit: 2, disc: 3, ring: 4, text: 5, label: 6, box: 7 };
const DIAGRAM_BASELINE = 11;  // the bitmap font's baseline under the top of its cell
function drawDiagramShapes(canvas, shapes, width, height, scale) {
  canvas.width = width * scale;
  canvas.height = height * scale;
  const g = canvas.getContext("2d");
  g.setTransform(scale, 0, 0, scale, 0, 0);
  g.fillStyle = "#fff";
  g.fillRect(0, 0, width, height);
  g.lineJoin = "round";
  for (const [kind, x0, y0, x1, y1, colour, text, textWidth, curve] of shapes) {
    g.save();
    g.strokeStyle = colour;
    g.fillStyle = colour;
    g.lineWidth = 1;
    g.lineCap = "butt";
    g.beginPath();
    switch (kind) {
      case SHAPE.line:
        // A pixel (x, y) is the square from x, y to x + 1, y + 1: both end pixels covered.
        g.lineCap = "square";
        g.moveTo(x0 + 0.5, y0 + 0.5);
        g.lineTo(x1 + 0.5, y1 + 0.5);
        g.stroke();
        break;
      case SHAPE.dashed:
        for (let x = x0; x <= x1; x += 10) {
          g.moveTo(x, y0 + 0.5);
          g.lineTo(Math.min(x + 6, x1 + 1), y0 + 0.5);
        }
        g.stroke();
        break;
      case SHAPE.fit:
        g.rect(x0, y0, x1 - x0, y1 - y0);
        g.clip();
        g.beginPath();
        g.lineWidth = 2;
        for (let i = 0; i + 1 < curve.length; i += 2) {
          if (i === 0) g.moveTo(curve[i], curve[i + 1]);
          else g.lineTo(curve[i], curve[i + 1]);
        }
        g.stroke();
        break;
      case SHAPE.disc:
      case SHAPE.ring:
        g.arc(x0 + 0.5, y0 + 0.5, 3, 0, 2 * Math.PI);
        g.fillStyle = kind === SHAPE.disc ? colour : "#fff";
        g.fill();
        g.stroke();
        break;
      case SHAPE.text:
      case SHAPE.label: {
        // An outline font at the bitmap font's size, stretched to the bitmap font's width.
        g.font = '11px "LK Sans", sans-serif';
        const natural = g.measureText(text).width;
        g.translate(x0, y0 + DIAGRAM_BASELINE);
        if (natural > 0 && textWidth > 1) g.scale((textWidth - 1) / natural, 1);
        if (kind === SHAPE.label) {
          g.strokeStyle = "#fff";
          g.lineWidth = 2;
          g.strokeText(text, 0, 0);
        }
        g.fillText(text, 0, 0);
        break;
      }
      case SHAPE.box:
        g.fillStyle = "#fff";
        g.fillRect(x0, y0, x1 - x0, y1 - y0);
        g.strokeRect(x0 + 0.5, y0 + 0.5, x1 - x0 - 1, y1 - y0 - 1);
        break;
      default:
        break;
    }
    g.restore();
  }
}

// How many times its pixels the diagram is drawn for the printer: about 380 per inch on paper.
const PRINT_SCALE = 4;

// The lab's part of the edition (see form.js).
function labEdition() {
  const diagram = $("Image4").getContext("2d");
  return {
    enableControl: (name, enabled) => { $(name).disabled = !enabled; },
    showStatus: (text) => { $("Label7").textContent = text; },
    showLab: (status, content, picture, shown, dataText) => {
      if (status !== "") $("Label7").textContent = status;
      dataPage = { ...dataPage, text: dataText, shown: shown === true };
      showDataPage(document.documentElement.lang);
      const rows = content.rows.map((cells) => {
        const row = document.createElement("tr");
        cells.forEach((text, column) => {
          const cell = document.createElement(column === 0 ? "th" : "td");
          if (column === 0) cell.scope = "row";
          cell.textContent = text;
          row.appendChild(cell);
        });
        return row;
      });
      $("Table1").tBodies[0].replaceChildren(...rows);
      $("Label8").textContent = content.fit;
      $("Label9").textContent = content.points;
      $("Label10").textContent = content.survey;
      $("Image4Text").textContent = content.description;
      diagramPicture = picture;
      diagram.putImageData(picture, 0, 0);
    },
    askToSave: () => {
      if (saveQuestion !== null) saveQuestion.open();
    },
    // A download of the bytes under the name; true once the browser has it.
    saveFile: (bytes, name) => {
      try {
        const url = URL.createObjectURL(new Blob([bytes], { type: "text/csv;charset=utf-8" }));
        const link = document.createElement("a");
        link.href = url;
        link.download = name;
        link.hidden = true;
        document.body.appendChild(link);
        link.click();
        link.remove();
        if (offeredFile !== null) URL.revokeObjectURL(offeredFile);
        offeredFile = url;
        return true;
      } catch (error) {
        saveFailure = { name, reason: String((error && error.message) || error) };
        return false;
      }
    },
  };
}

// The files chosen for "Öffnen…", each read up to one byte beyond what the core accepts (so a
// larger file is refused without being read whole) and passed to the core together. The message
// why none was opened, or "".
async function openChosenFiles(form, list) {
  const limit = form.maxFileBytes();
  const files = [];
  for (const file of list) {
    try {
      files.push({ name: file.name,
                   bytes: new Uint8Array(await file.slice(0, limit + 1).arrayBuffer()) });
    } catch {
      return form.readFailed(file.name);
    }
  }
  return form.openFiles(files);
}

function bindLab(form) {
  $("Button6").addEventListener("click", () => form.record());
  $("Button7").addEventListener("click", () => form.showPage("Panel6"));
  $("Button8").addEventListener("click", () => form.leavePage());
  const tellSaveFailure = () => {
    if (saveFailure === null) return;
    $("openMessage").textContent = form.saveFailed(saveFailure.name, saveFailure.reason);
    saveFailure = null;
  };
  $("Button9").addEventListener("click", () => {
    form.save();
    tellSaveFailure();
  });
  const chooser = $("OpenDialog1");
  $("Button10").addEventListener("click", () => chooser.click());
  chooser.addEventListener("change", async () => {
    const chosen = Array.from(chooser.files);
    // The same file chosen again is a change too.
    chooser.value = "";
    if (chosen.length === 0) return;
    $("openMessage").textContent = await openChosenFiles(form, chosen);
  });
  $("Button11").addEventListener("click", () => window.print());
  // The printer gets the diagram drawn from its shapes at its own resolution; afterwards the
  // canvas shows the core's picture again.
  const canvas = $("Image4");
  const width = canvas.width;
  const height = canvas.height;
  const printDiagram = (printing) => {
    if (printing) {
      drawDiagramShapes(canvas, form.diagramShapes(), width, height, PRINT_SCALE);
      return;
    }
    canvas.width = width;
    canvas.height = height;
    if (diagramPicture !== null) canvas.getContext("2d").putImageData(diagramPicture, 0, 0);
  };
  // The student's name, typed once.
  $("EditName").addEventListener("input", () => form.setStudentName($("EditName").value));
  // What is printed is named as the core names it (a printer's file takes the document's
  // title), with the student's name under the title.
  const title = document.title;
  window.addEventListener("beforeprint", () => {
    document.title = form.documentFileName();
    $("printName").textContent = form.printedName();
    printDiagram(true);
  });
  window.addEventListener("afterprint", () => {
    document.title = title;
    printDiagram(false);
  });

  // The question of "Ende" (form/save_question.h); a save it asked for may have failed.
  saveQuestion = bindDialog(form, "saveQuestion", $("Button2"), tellSaveFailure);
  // A tab or window closing with unsaved records: the browser asks, unless the learning platform
  // takes them now.
  window.addEventListener("beforeunload", (event) => {
    if (form.mayClose()) return;
    platform.retry();
    if (form.mayClose()) return;
    event.preventDefault();
    event.returnValue = "";
  });
}

// ---- Start --------------------------------------------------------------------------------------

// The pixels of a decoded picture: RGBA bytes, rows from the top.
function pixelsOf(image) {
  const canvas = document.createElement("canvas");
  canvas.width = image.width;
  canvas.height = image.height;
  const context = canvas.getContext("2d", { willReadFrequently: true });
  context.drawImage(image, 0, 0);
  return context.getImageData(0, 0, image.width, image.height).data;
}

// The "DE | EN" switch beside the form: the page changes its language in place, through the
// core, which draws the plot again over the reference picture of the language and tells again
// what it says; the choice, the positions, the records and the opened files stay.
function bindLanguages(form, bridge) {
  let switching = Promise.resolve();
  const change = async (language) => {
    if (language === document.documentElement.lang || bridge.failed) return;
    const image = await decodeImage(language === "en" ? english.reference : reference);
    form.setLanguage(language, { rgba: pixelsOf(image), width: image.width,
                                 height: image.height });
    if (bridge.failed) return;
    translatePage(language);
    $("PaintBox1").setAttribute("aria-label", bridge.plotAreaName());
    rememberLanguage(language);
  };
  for (const link of document.querySelectorAll("#languages a")) {
    link.addEventListener("click", (event) => {
      event.preventDefault();
      switching = switching.then(() => change(link.lang)).catch((error) => {
        console.error(`Lichtkurven: language: ${error}`);
      });
    });
  }
}

function decodeImage(source) {
  return new Promise((resolve, reject) => {
    const image = new Image();
    image.onload = () => resolve(image);
    image.onerror = () => reject(new Error("Referenzbild nicht lesbar"));
    image.src = source;
  });
}

// The pages' pictures are decoded while the core starts, so that a page shows whole at once.
function decodePages() {
  return Promise.all(Array.from(document.querySelectorAll(".picture img"),
                                (picture) => picture.decode().catch(() => {})));
}

// Starts the window on the given core ({ factory, wasm }, see bridge.js). Resolves to
// { form, bridge, bars } once the window stands, or to { error } where it cannot start (the
// page then says why).
export async function start(core) {
  const language = pageLanguage();
  const lessonElement = $(LESSON_ID);
  const lesson = readLesson(lessonElement === null ? undefined : lessonElement.textContent);
  translatePage(language);
  $("failureRestart").addEventListener("click", () => location.reload());

  if (typeof WebAssembly !== "object" || typeof WebAssembly.instantiate !== "function") {
    showNoWebAssembly();
    return { error: "no WebAssembly" };
  }

  const canvas = $("PaintBox1");
  // Read back once and written at every step: a canvas kept in main memory serves both best.
  const context = canvas.getContext("2d", { willReadFrequently: true });
  let failed = null;
  const host = {
    view: null,
    showZText: (text) => { $("Edit1").value = text; },
    present: (image) => context.putImageData(image, 0, 0),
    failed: (fault) => {
      failed = fault;
      console.error(`Lichtkurven: ${fault.call}: ${fault.kind} ${fault.detail}`);
      showFailure(fault);
    },
  };

  let bridge;
  let image;
  try {
    [bridge, image] = await Promise.all([
      startCore(core, host),
      decodeImage(language === "en" ? english.reference : reference),
      decodePages(),
    ]);
    showDataPage(language);
  } catch (error) {
    // An abort of the core has spoken already.
    if (failed === null) host.failed({ call: "start", kind: "error", detail: String(error) });
    return { error: `${failed.call}: ${failed.kind} ${failed.detail}` };
  }

  $("Form1").hidden = false;
  fit();
  // The design state, whatever a browser restores of the form on a reload.
  $("RadioButton3").querySelector("input").checked = true;
  $("Edit1").value = "";
  context.drawImage(image, 0, 0);
  const shown = createWindow(bridge);
  const form = shown.form;
  host.view = form.view();
  bridge.start(context.getImageData(0, 0, image.width, image.height).data, image.width,
               image.height, language === "en", lesson.settings);
  const name = bridge.plotAreaName();
  if (failed !== null) return { error: `${failed.call}: ${failed.kind} ${failed.detail}` };
  canvas.setAttribute("aria-label", name);
  bindControls(form, bridge);
  bindLab(form);
  bindTeachers(lesson, bridge);
  unpackGuides();
  if (!lesson.fixed) bindTeachersKey(bridge);
  bindOverview(bridge);
  bindClassCode(form);
  bindLanguages(form, bridge);
  bindPlot(form, canvas);
  bindTouchBands($("Form1"), (bar, event) => shown.bars[BAR_NAMES.indexOf(bar.id)].press(event));
  // The learning platform that launched the page, if one did: it hands back the last session's
  // records, which the core restores and shows.
  platform.connect(findApi(window), form, window);
  window.addEventListener("resize", fit);
  // The evaluation page laid out in the window's width grows with its rows and texts, and the
  // panels under it move down with it.
  new ResizeObserver(() => {
    if ($("Form1").classList.contains("reflow")) fit();
  }).observe($("Panel6"));
  $("Button5").focus();
  return { form, bridge, bars: shown.bars };
}
