// The form's behaviour: its state (the choice, the three scroll positions with their ranges and
// enabled states, the page shown, whether it has ended) and every transition the user's input
// causes, with the redraws they bring. The form knows nothing of the page's elements: it asks the
// core (through the bridge) to redraw and describe, and its edition to show what changed.
//
//   const form = createForm(bridge, edition, { locale: navigator.language });
//
// bridge:  setDecimalSeparator(text), select(entry), redraw(), showReference(), describe(reference)
// edition: setPosition(bar, position), enableBar(bar, enabled), showControl(name, shown),
//          focus(name), announce(text), close()
//
// Controls are named as in the window: xscrollbar (bar 0), yscrollbar (1), stretch (2), Edit1,
// RadioButton1..6, Button1..5, Label5, Panel4 (the info page), Panel5 (the data page).

// The scroll bars in the window's order: their names, ranges and start positions.
export const BARS = Object.freeze([
  Object.freeze({ name: "xscrollbar", minimum: -50, maximum: 500, start: 306 }),
  Object.freeze({ name: "yscrollbar", minimum: 0, maximum: 460, start: 372 }),
  Object.freeze({ name: "stretch", minimum: 0, maximum: 150, start: 0 }),
]);

// The choice of the reference light curve alone; every other choice is a catalogue index.
export const REFERENCE = -1;

// The radio buttons from top to bottom and what each chooses: the reference, or the catalogue
// entry with that index (the catalogue's order: SN 1995K, SN 1997ck, SN 2002fw, SN 2002kd,
// SN 2003eq).
export const CHOICES = Object.freeze([
  Object.freeze({ radio: "RadioButton3", entry: REFERENCE }),
  Object.freeze({ radio: "RadioButton1", entry: 0 }),
  Object.freeze({ radio: "RadioButton5", entry: 3 }),
  Object.freeze({ radio: "RadioButton6", entry: 4 }),
  Object.freeze({ radio: "RadioButton2", entry: 1 }),
  Object.freeze({ radio: "RadioButton4", entry: 2 }),
]);

// The screen-reader text of the plot follows once the plot has stayed unchanged this long.
export const SETTLE_MILLISECONDS = 250;

const PUSH_BUTTONS = ["Button1", "Button2", "Button3", "Button4", "Button5"];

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

// The text for screen readers follows the plot once it has settled: a while after the last
// change, and while a thumb is held not at all, then once when it is let go.
class Announcer {
  constructor(announce) {
    this.announce = announce;
    this.timer = null;
    this.pending = false;
    this.held = false;
  }

  changed() {
    this.pending = true;
    if (this.timer !== null) clearTimeout(this.timer);
    this.timer = setTimeout(() => {
      this.timer = null;
      this.settle();
    }, SETTLE_MILLISECONDS);
  }

  hold(held) {
    this.held = held;
    if (!held) this.settle();
  }

  settle() {
    if (!this.pending || this.held) return;
    if (this.timer !== null) clearTimeout(this.timer);
    this.timer = null;
    this.pending = false;
    this.announce();
  }
}

class Form {
  constructor(bridge, edition, locale) {
    this.bridge = bridge;
    this.edition = edition;
    this.locale = locale;
    this.choice = REFERENCE;
    this.positions = BARS.map((bar) => bar.start);
    this.enabled = BARS.map(() => true);
    this.page = null;
    this.ended = false;
    // Found when the first number is written: the number formats of a language take a while to
    // load.
    this.separator = null;
    this.announcer = new Announcer(() => this.edition.announce(this.description()));
  }

  // ---- What the user does -----------------------------------------------------------------------

  // The window's creation: the reference mode, and its description once the window stands.
  create() {
    this.enableShiftControls(false);
    this.announcer.changed();
  }

  // A radio button was chosen: REFERENCE or a catalogue index.
  choose(choice) {
    this.choice = choice;
    if (choice === REFERENCE) {
      this.showReference();
    } else {
      this.showSupernova(choice);
    }
  }

  // An arrow or the trough of a bar moves it by delta.
  step(bar, delta) {
    if (this.enabled[bar]) this.setPosition(bar, this.positions[bar] + delta);
  }

  // A drag of the thumb puts a bar at a position.
  scroll(bar, position) {
    if (this.enabled[bar]) this.setPosition(bar, position);
  }

  // A key on a focused bar; whether the bar takes it.
  key(bar, key) {
    if (!this.enabled[bar]) return false;
    const p = this.positions[bar];
    let target;
    switch (key) {
      case "ArrowLeft": case "ArrowUp": case "PageUp": target = p - 1; break;
      case "ArrowRight": case "ArrowDown": case "PageDown": target = p + 1; break;
      case "Home": target = BARS[bar].minimum; break;
      case "End": target = BARS[bar].maximum; break;
      default: return false;
    }
    this.setPosition(bar, target);
    return true;
  }

  // The thumb of a bar is taken and let go: nothing is announced in between.
  beginDrag() {
    this.announcer.hold(true);
  }

  endDrag() {
    this.announcer.hold(false);
  }

  // "Info" opens Panel4, "Daten" Panel5; the other page closes.
  showPage(page) {
    this.page = page;
    this.edition.showControl("Panel4", page === "Panel4");
    this.edition.showControl("Panel5", page === "Panel5");
  }

  // "zurück" on a page, with the control that has the focus: the focus goes from the back button
  // to the button that opened the page; the plot is redrawn unless the reference is chosen.
  leavePage(focused) {
    if (focused === "Button3") this.edition.focus("Button5");
    if (focused === "Button4") this.edition.focus("Button1");
    this.page = null;
    this.edition.showControl("Panel4", false);
    this.edition.showControl("Panel5", false);
    if (this.choice !== REFERENCE) this.redrawPlot();
  }

  // "Ende".
  end() {
    this.ended = true;
    this.announcer.pending = false;
    this.edition.close();
  }

  // Enter with the given control focused: a push button takes its own Enter; elsewhere it clicks
  // the default button "Info". Whether the form took it.
  enter(focused) {
    if (this.ended || PUSH_BUTTONS.includes(focused)) return false;
    this.showPage("Panel4");
    return true;
  }

  // The controls that Tab visits, in the window's tab order: the enabled scroll bars, the z box,
  // the chosen radio button and the push buttons of the panels and of the page shown. None once
  // the form has ended.
  tabStops() {
    if (this.ended) return [];
    const stops = BARS.filter((bar, i) => this.enabled[i]).map((bar) => bar.name);
    stops.push("Edit1", CHOICES.find((c) => c.entry === this.choice).radio,
               "Button2", "Button5", "Button1");
    if (this.page === "Panel4") stops.push("Button3");
    if (this.page === "Panel5") stops.push("Button4");
    return stops;
  }

  // ---- What the form shows ------------------------------------------------------------------------

  position(bar) {
    return this.positions[bar];
  }

  // What the plot shows, for screen readers.
  description() {
    this.useSeparator();
    return this.bridge.describe(this.choice === REFERENCE);
  }

  // ---- Transitions --------------------------------------------------------------------------------

  // Puts a bar at a position, clamped into its range; a change shows it and redraws the plot.
  setPosition(bar, value) {
    const v = Math.max(BARS[bar].minimum, Math.min(BARS[bar].maximum, Math.round(value)));
    if (v === this.positions[bar]) return;
    this.positions[bar] = v;
    this.edition.setPosition(bar, v);
    this.redrawPlot();
  }

  redrawPlot() {
    this.bridge.redraw();
    this.announcer.changed();
  }

  // Every new choice enables or disables the bars and puts them back at their start, each change
  // redrawing the plot as it stands.
  enableShiftControls(enabled) {
    for (let bar = 0; bar < BARS.length; ++bar) {
      this.enabled[bar] = enabled;
      this.edition.enableBar(bar, enabled);
    }
    this.edition.showControl("Label5", !enabled);
    for (let bar = 0; bar < BARS.length; ++bar) this.setPosition(bar, BARS[bar].start);
  }

  // Tells the core the decimal separator before it first writes a number.
  useSeparator() {
    if (this.separator !== null) return;
    this.separator = decimalSeparator(this.locale);
    this.bridge.setDecimalSeparator(this.separator);
  }

  showSupernova(entry) {
    this.useSeparator();
    this.enableShiftControls(true);
    this.bridge.select(entry);
    this.redrawPlot();
  }

  showReference() {
    this.enableShiftControls(false);
    this.bridge.showReference();
    this.announcer.changed();
  }
}

export function createForm(bridge, edition, { locale }) {
  return new Form(bridge, edition, locale);
}
