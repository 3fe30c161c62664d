// The form's part of the page: it forwards the user's input to the form core (through the bridge),
// where the state and every transition live, and shows what the core asks for through its edition.
// It knows nothing of the page's elements.
//
//   const form = createForm(bridge, edition, { locale: navigator.language });
//
// bridge:  the calls into the core (bridge.js)
// edition: setPosition(bar, position), enableBar(bar, enabled), showControl(name, shown),
//          pageShown(shown), focus(name), focused(), announce(text), close(),
//          and for the lab: enableControl(name, enabled),
//          showLab(status, content, diagram, answersShown, dataText),
//          askToSave(), saveFile(bytes, name) -> whether the browser took the file,
//          showStatus(text) (the status line),
//          and for the strip under the form: showTask(step, task, chosen),
//          and, where a learning platform took the session, reportToPlatform(report) with
//          { status, score, suspendData, interaction } (see web/main.cpp)
//
// Controls are named as in the window: xscrollbar (bar 0), yscrollbar (1), stretch (2), Edit1,
// RadioButton1..6, Button1..11, Label5, Panel4 (the info page), Panel5 (the data page), Panel6
// (the evaluation page).

// The window's tables, written from the form core's description of it: the radio buttons from
// top to bottom with what each chooses (CHOICES), the core's tab stops by their numbers
// (TAB_ORDER, "choice" the chosen radio button), the pages' panels by the core's numbers (PAGES).
import { CHOICES, PAGES, TAB_ORDER } from "lichtkurven:form";

// The choice of the reference light curve alone; every other choice is a catalogue index.
export const REFERENCE = -1;

// German, the program's own, or English: as ?lang=de|en in the query asks, else the first of the
// browser's languages that the program speaks, else German.
export function chooseLanguage(search, languages) {
  const asked = /[?&]lang=(de|en)(?:&|$)/.exec(search);
  if (asked) return asked[1];
  for (const language of languages) {
    const l = String(language || "").toLowerCase();
    if (l === "de" || l.startsWith("de-")) return "de";
    if (l === "en" || l.startsWith("en-")) return "en";
  }
  return "de";
}

// The decimal separator of a language, as numbers are written there.
export function decimalSeparator(locale) {
  try {
    const parts = new Intl.NumberFormat(locale).formatToParts(1.5);
    const decimal = parts.find((part) => part.type === "decimal");
    if (decimal) return decimal.value;
  } catch {
    // falls back below
  }
  return ",";
}

// The keys by the core's numbers for them; every other key is 11.
const KEYS = Object.freeze({
  ArrowLeft: 0, ArrowRight: 1, ArrowUp: 2, ArrowDown: 3, PageUp: 4, PageDown: 5, Home: 6, End: 7,
  Tab: 8, Enter: 9, Escape: 10,
});
const OTHER_KEY = 11;

// What the page does with a key, by the core's numbers.
const KEY_OUTCOMES = Object.freeze(["notOurs", "handled", "click", "focus"]);

// The modifiers of a keyboard, wheel or pointer event as the core's bits.
function modifiers(event) {
  return (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.altKey ? 4 : 0) |
         (event.metaKey ? 8 : 0);
}

// A pointer's kind and a mouse's button (a PointerEvent's button: 0 left, 1 middle, 2 right, -1
// none) by the core's numbers.
const POINTER_KINDS = Object.freeze({ mouse: 0, touch: 1, pen: 2 });
const BUTTONS = Object.freeze({ "-1": 0, 0: 1, 1: 3, 2: 2 });

// The cursors over the plot by the core's numbers.
const CURSORS = Object.freeze(["none", "grab", "grabbing"]);

// A wheel event's movement, sideways and upright, in eighths of a degree as the window's toolkit
// gives them: away from the user positive, a wheel notch 120, which is about 100 pixels in the
// browsers, or three lines. Which of the two counts is the core's rule.
export function wheelEighths(event) {
  const perUnit = event.deltaMode === 1 ? 40 : event.deltaMode === 2 ? 120 : 1.2;
  return { sideways: Math.round(-event.deltaX * perUnit),
           upright: Math.round(-event.deltaY * perUnit) };
}

// The form: every transition happens in the core; this forwards the user's input to it and shows
// what it asks for on the page's elements (through the edition).
class Form {
  constructor(bridge, edition, locale) {
    this.bridge = bridge;
    this.edition = edition;
    this.locale = locale;
    this.ended = false;
    this.settle = null;
    // Found when the first number is written: the number formats of a language take a while to
    // load.
    this.separator = null;
  }

  // The view the core shows its changes on (see bridge.js).
  view() {
    return {
      enableScrollBar: (bar, enabled) => this.edition.enableBar(bar, enabled),
      showScrollPosition: (bar, position) => this.edition.setPosition(bar, position),
      showReferenceCaption: (visible) => this.edition.showControl("Label5", visible),
      showPage: (page) => {
        for (const [name, number] of Object.entries(PAGES)) {
          this.edition.showControl(name, page === number);
        }
        this.edition.pageShown(page !== 0);
      },
      returnFocus: (from, to) => {
        if (this.edition.focused() === this.controlName(from)) {
          this.edition.focus(this.controlName(to));
        }
      },
      startSettleTimer: (milliseconds) => {
        if (this.settle !== null) clearTimeout(this.settle);
        this.settle = setTimeout(() => {
          this.settle = null;
          this.bridge.settleExpired();
        }, milliseconds);
      },
      announcePlot: () => this.edition.announce(this.description()),
      close: () => {
        this.ended = true;
        this.edition.close();
      },
      enableControl: (control, enabled) =>
        this.edition.enableControl(this.controlName(control), enabled),
      showLab: (status, content, diagram, answersShown, dataText) =>
        this.edition.showLab(status, content, diagram, answersShown, dataText),
      askToSave: () => this.edition.askToSave(),
      saveFile: (bytes, name) => this.edition.saveFile(bytes, name),
      showStatus: (text) => this.edition.showStatus(text),
      showTask: (step, task, chosen) => this.edition.showTask(step, task, chosen),
      showClassCode: (code, fixed) => {
        if (this.edition.showClassCode) this.edition.showClassCode(code, fixed);
      },
      reportToPlatform: (report) => {
        if (this.edition.reportToPlatform) this.edition.reportToPlatform(report);
      },
    };
  }

  // The name of a control by its place in the tab order.
  controlName(place) {
    const name = TAB_ORDER[place];
    return name === "choice" ? CHOICES.find((c) => c.entry === this.bridge.choice()).radio : name;
  }

  // The place in the tab order of a named control, or -1.
  controlPlace(name) {
    if (CHOICES.some((c) => c.radio === name)) return TAB_ORDER.indexOf("choice");
    return TAB_ORDER.indexOf(name);
  }

  // ---- What the user does -----------------------------------------------------------------------

  // A radio button was chosen: REFERENCE or a catalogue index.
  choose(choice) {
    this.useSeparator();
    this.bridge.choose(choice);
  }

  // An event of a dialog the core describes: no control opens it in the language `value` names,
  // a field's value, a button pressed. Returns the dialog's state from its model, or null.
  dialogEvent(dialog, control, value) {
    return this.bridge.dialogEvent(dialog, control, value);
  }

  // An arrow or the trough of a bar moves it by delta.
  step(bar, delta) {
    this.bridge.step(bar, delta);
  }

  // A drag of the thumb puts a bar at a position.
  scroll(bar, position) {
    this.bridge.setPosition(bar, position);
  }

  // A key (a KeyboardEvent) with the named control focused ("" for none of the form's): what the
  // page is to do, { outcome: "notOurs" | "handled" | "click" | "focus", name, wrapped }.
  key(event, focused) {
    if (this.ended) return { outcome: "notOurs" };
    const key = event.key in KEYS ? KEYS[event.key] : OTHER_KEY;
    const action = this.bridge.keyPressed(key, modifiers(event), this.controlPlace(focused));
    return { outcome: KEY_OUTCOMES[action.outcome], name: this.controlName(action.control),
             wrapped: action.wrapped };
  }

  // The wheel (a WheelEvent) over a bar, or over the plot (bar -1): whether the form took it.
  wheel(bar, event) {
    const { sideways, upright } = wheelEighths(event);
    return this.bridge.wheelTurned(bar, sideways, upright, modifiers(event));
  }

  // The thumb of a bar is taken and let go: nothing is announced in between.
  beginDrag() {
    this.bridge.hold(true);
  }

  endDrag() {
    this.bridge.hold(false);
  }

  // A pointer (a PointerEvent) on the plot at (x, y) in plot pixels, in a phase: 0 down, 1 move,
  // 2 up, 3 cancel. Whether the form took it.
  pointer(event, phase, x, y) {
    const kind = event.pointerType in POINTER_KINDS ? POINTER_KINDS[event.pointerType] : 0;
    const button = phase === 1 ? 0 : event.button in BUTTONS ? BUTTONS[event.button] : 4;
    return this.bridge.pointer(event.pointerId, phase, x, y, kind, button);
  }

  // The cursor over the plot: "none", "grab" or "grabbing".
  cursor() {
    return CURSORS[this.bridge.cursor()];
  }

  // "Info" opens Panel4, "Daten" Panel5, "Auswertung" Panel6; the other pages close.
  showPage(page) {
    this.useSeparator();
    this.bridge.openPage(PAGES[page]);
  }

  // "zurück" on a page.
  leavePage() {
    this.bridge.leavePage();
  }

  // "Ende".
  end() {
    this.bridge.end();
  }

  // ---- The lab ------------------------------------------------------------------------------------

  // "Übernehmen": the estimate shown joins the records.
  record() {
    this.bridge.record();
  }

  // "Speichern…".
  save() {
    this.bridge.save();
  }

  // The student's name as typed in its field.
  setStudentName(text) {
    this.bridge.setStudentName(text);
  }

  // The name of the printed page and the line with the student's name under its title.
  documentFileName() {
    return this.bridge.documentFileName();
  }

  printedName() {
    return this.bridge.printedName();
  }

  // The data page's picture with the redshifts (PNG bytes), or null while they are held back.
  dataPicture(english) {
    return this.bridge.dataPicture(english);
  }

  // The evaluation's diagram as its shapes, to draw it larger for the printer.
  diagramShapes() {
    return this.bridge.diagramShapes();
  }

  // "Öffnen…" with the files read ({ name, bytes }): the message why none was opened, or "".
  openFiles(files) {
    return this.bridge.openFiles(files);
  }

  // The most bytes of a file worth reading; a larger file is passed with one byte more.
  maxFileBytes() {
    return this.bridge.maxFileBytes();
  }

  // The message that a file could not be read, or not be saved for the given reason.
  readFailed(name) {
    return this.bridge.fileMessage(0, name, "");
  }

  saveFailed(name, reason) {
    return this.bridge.fileMessage(1, name, reason);
  }

  // ---- A learning platform ------------------------------------------------------------------------

  // The platform took the session: whether it resumes a lesson left earlier (cmi.core.entry
  // "resume"), what it kept (cmi.suspend_data), its count of interactions (a number, or null where
  // it could not say) and its lesson mode (cmi.core.lesson_mode). The core restores what it kept
  // and reports the state through the edition's reportToPlatform(report).
  platformConnected(resume, suspendData, interactionCount = null, lessonMode = "") {
    this.bridge.platformConnected(resume === true, String(suspendData || ""),
                                  Number.isInteger(interactionCount) ? interactionCount : -1,
                                  String(lessonMode || ""));
  }

  // What the platform answered to the report just made: whether it took every value and the
  // commit, and what it reads back after it (its count of interactions and suspend data, null
  // where it could not say).
  platformAnswered(taken, interactionCount, suspendData) {
    this.bridge.platformAnswered(taken === true,
                                 Number.isInteger(interactionCount) ? interactionCount : -1,
                                 typeof suspendData === "string" ? suspendData : null);
  }

  // A call to the platform failed outside a report; the core tells the user once.
  platformFailed() {
    this.bridge.platformFailed();
  }

  // The page leaves the platform: the core reports once more what the platform does not hold
  // yet; whether the session's time and exit are to be written.
  platformLeaving() {
    return this.bridge.platformLeaving() === true;
  }

  // cmi.core.session_time for a session of so many milliseconds.
  sessionTime(milliseconds) {
    return this.bridge.sessionTime(milliseconds);
  }

  // Whether the page may go now without losing records (a core that failed holds none).
  mayClose() {
    return this.bridge.mayClose() !== false;
  }

  // ---- What the form shows ------------------------------------------------------------------------

  position(bar) {
    return this.bridge.position(bar);
  }

  // What the plot shows, for screen readers.
  description() {
    this.useSeparator();
    return this.bridge.describe();
  }

  // The page's language changed, with the reference picture of that language ({ rgba, width,
  // height }); the core redraws and tells again what depends on the language.
  setLanguage(language, picture) {
    this.useSeparator();
    this.bridge.setLanguage(picture.rgba, picture.width, picture.height, language === "en");
  }

  // Tells the core the decimal separator before it first writes a number.
  useSeparator() {
    if (this.separator !== null) return;
    this.separator = decimalSeparator(this.locale);
    this.bridge.setDecimalSeparator(this.separator);
  }
}

export function createForm(bridge, edition, { locale }) {
  return new Form(bridge, edition, locale);
}
