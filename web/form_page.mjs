// The window's controls as the form core describes them (form/form_description.h, printed by
// page_texts.cpp at build time), written for the page: the markup of the panels and their
// controls, the places, colours and fonts of the style sheet, and the module lichtkurven:form
// with the tables of the page's scripts. What only the page has (its messages, its screen-reader
// texts, the file input) stays in page.html; the look of the controls in style.css.

// The room between the plot and the panels under it when the form stands upright (see fit in
// page.js); the panels keep it from each other too.
export const UPRIGHT_GAP = 7;

// The page's elements for a control, by its kind; the reference picture is drawn into the plot's
// canvas (PaintBox1), so Image1 has no element of its own.
const NOT_ON_THE_PAGE = new Set(["Image1"]);

// What the page adds to a control for screen readers and until the core has spoken: which label
// names it, what describes it, what it tells as it changes, whether it starts disabled. The
// names (aria-label, alt) are texts by their names (texts.mjs).
const EXTRAS = {
  Panel1: { label: "Panel1Name" },
  Panel2: { label: "Panel2Name" },
  Panel3: { label: "Panel3Name" },
  Panel4: { label: "Panel4Name" },
  Panel5: { label: "Panel5Name" },
  Panel6: { label: "Panel6Name" },
  Panel7: { label: "Panel7Name" },
  PaintBox1: { label: "PlotName", describedBy: "plotDescription" },
  Label4: { labelFor: "Edit1" },
  LabelName: { labelFor: "EditName" },
  xscrollbar: { labelledBy: "Label1" },
  yscrollbar: { labelledBy: "Label2" },
  stretch: { labelledBy: "Label3" },
  Button6: { disabled: true },
  Button9: { disabled: true },
  Label7: { status: true },
  Label11: { status: true },
  Image2: { label: "InfoPageName", describedBy: "Image2Text", picture: "INFO_PNG" },
  Image3: { label: "DataPageName", describedBy: "Image3Text", picture: "DATA_PNG" },
  Image4: { label: "LabDiagramName", describedBy: "Image4Text" },
  Table1: { label: "LabTableName", headers: ["LabHeaderDesignation", "LabHeaderLight",
                                             "LabHeaderSpectra", "LabHeaderDeviation"] },
};

// The fonts by their roles: weight, size, line height, family and colour ("the desktop's text
// colour" is black).
const SANS = '"LK Sans", sans-serif';
const CONDENSED = '"LK Sans Condensed", sans-serif';
const FONTS = {
  Window: { weight: 400, size: 11, line: 13, family: SANS, colour: "#000" },
  WhiteBold: { weight: 700, size: 13, line: 16, family: CONDENSED, colour: "#fff" },
  BlackBold: { weight: 700, size: 13, line: 16, family: CONDENSED, colour: "#000" },
  TextBold: { weight: 700, size: 13, line: 16, family: CONDENSED, colour: "#000" },
  WhiteText: { weight: 400, size: 13, line: 16, family: SANS, colour: "#fff" },
  WhiteSmall: { weight: 400, size: 11, line: 13, family: SANS, colour: "#fff" },
};

function escapeHtml(text) {
  return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
    .replace(/"/g, "&quot;");
}

// The width and height of a PNG, from its header.
export function pngSize(bytes) {
  return { width: bytes.readUInt32BE(16), height: bytes.readUInt32BE(20) };
}

// The description with the page's view of it: the controls by name, each panel's children.
export function describeForm(form) {
  const controls = new Map(form.controls.filter((c) => !NOT_ON_THE_PAGE.has(c.name))
    .map((c) => [c.name, c]));
  const children = (parent) => {
    const list = [...controls.values()].filter((c) => c.parent === parent);
    // The radio buttons stand together from top to bottom, where the first of them stands: the
    // order of the arrow keys among them, and of reading.
    const radios = list.filter((c) => c.kind === "RadioButton").sort((a, b) => a.top - b.top);
    const first = list.findIndex((c) => c.kind === "RadioButton");
    const others = list.filter((c) => c.kind !== "RadioButton");
    if (first >= 0) others.splice(first, 0, ...radios);
    return others;
  };
  return { ...form, controls, children };
}

// The markup of one control; `german` gives a named text in German, `picture` the base64 of a
// picture by its placeholder name, `size` its width and height.
function controlMarkup(c, form, german, picture) {
  const extra = EXTRAS[c.name] || {};
  const caption = escapeHtml(c.german);
  const attributes = (list) => list.filter(Boolean).join(" ");
  const named = (name) => `aria-label="${escapeHtml(german(name))}" data-label="${name}"`;
  const describedBy = extra.describedBy ? `aria-describedby="${extra.describedBy}"` : "";
  switch (c.kind) {
    case "Label": {
      const tag = extra.labelFor ? "label" : "div";
      return `<${tag} ${attributes([`id="${c.name}"`, 'class="label"',
        extra.labelFor && `for="${extra.labelFor}"`,
        extra.status && 'role="status" aria-live="polite"',
        c.hiddenAtStart && "hidden"])}>${caption}</${tag}>`;
    }
    case "Swatch":
      // The colour only repeats what the legend's line says: nothing for screen readers.
      return `<span id="${c.name}" class="swatch ${c.shape}" aria-hidden="true"` +
             `${c.hiddenAtStart ? " hidden" : ""}></span>`;
    case "PaintBox":
      return `<canvas id="${c.name}" width="${c.width}" height="${c.height}" role="img" ` +
             `${named(extra.label)} ${describedBy}></canvas>`;
    case "Image":
      if (!extra.picture) {
        // A picture the core draws.
        return `<canvas id="${c.name}" width="${c.width}" height="${c.height}" role="img" ` +
               `${named(extra.label)} ${describedBy}></canvas>`;
      }
      return `<div id="${c.name}" class="picture"><img src="data:image/png;base64,` +
             `${picture(extra.picture).base64}" width="${picture(extra.picture).width}" ` +
             `height="${picture(extra.picture).height}" alt="${escapeHtml(german(extra.label))}" ` +
             `data-alt="${extra.label}" ${describedBy}></div>`;
    case "ScrollBar": {
      const [minimum, maximum, start] = form.ranges[c.bar];
      return `<div id="${c.name}" class="scrollbar" role="scrollbar" ` +
             `aria-orientation="horizontal" aria-labelledby="${extra.labelledBy}" ` +
             `aria-valuemin="${minimum}" aria-valuemax="${maximum}" aria-valuenow="${start}"></div>`;
    }
    case "Edit":
      return `<input id="${c.name}" type="text" readonly value="" autocomplete="off" ` +
             'spellcheck="false">';
    case "TextField":
      return `<input id="${c.name}" type="text" value="" maxlength="${form.maxNameLength}" ` +
             'autocomplete="name" spellcheck="false">';
    case "RadioButton":
      // An unknown's button shows its letter; screen readers say its whole name.
      return `<label id="${c.name}" class="radio"${c.hiddenAtStart ? " hidden" : ""}>` +
             `<input type="radio" name="choice" value="${c.entry}"` +
             `${c.entry === -1 ? " checked" : ""}` +
             `${c.accessibleName ? ` aria-label="${escapeHtml(c.accessibleName)}" ` +
               `data-accessible="${escapeHtml(c.accessibleName)}"` : ""}>` +
             `<span>${caption}</span></label>`;
    case "PushButton":
      return `<button type="button" id="${c.name}"${extra.disabled ? " disabled" : ""}>` +
             `${caption}</button>`;
    case "Table":
      // The table in a box of its place and size, which scrolls the rows it cannot show; the
      // table itself is the tab stop, and the arrows then scroll the box.
      return `<div id="${c.name}Box" class="table-box">` +
             `<table id="${c.name}" tabindex="0" ${named(extra.label)}>\n<thead><tr>` +
             extra.headers.map((h) => `<th scope="col" data-text="${h}">` +
                                      `${escapeHtml(german(h))}</th>`).join("") +
             "</tr></thead>\n<tbody></tbody>\n</table></div>";
    default:
      throw new Error(`no markup for ${c.kind} ${c.name}`);
  }
}

// page.html with each block "@PANEL name@ … @END@" replaced by the panel and its controls; the
// block's own markup (the page's additions to the panel) follows the controls, or stands where
// the block says @CONTROLS@.
export function fillPanels(template, description, german, picture) {
  const written = new Set();
  const page = template.replace(/@PANEL (\w+)@([\s\S]*?)@END@/g, (whole, name, inside) => {
    const panel = description.controls.get(name);
    if (!panel || panel.kind !== "Panel") throw new Error(`no panel ${name}`);
    written.add(name);
    const classes = ["panel", panel.raised && "raised", panel.page !== 0 && "page"]
      .filter(Boolean).join(" ");
    const extra = EXTRAS[name] || {};
    const controls = description.children(name).map((c) => {
      written.add(c.name);
      return `  ${controlMarkup(c, description, german, picture)}\n`;
    }).join("");
    const body = inside.includes("@CONTROLS@") ? inside.replace("@CONTROLS@", `\n${controls}`)
                                              : `\n${controls}${inside.replace(/^\n/, "")}`;
    return `<div id="${name}" class="${classes}" role="group" aria-label="` +
           `${escapeHtml(german(extra.label))}" data-label="${extra.label}"` +
           `${panel.hiddenAtStart ? " hidden" : ""}>${body}</div>`;
  });
  for (const name of description.controls.keys()) {
    if (!written.has(name)) throw new Error(`page.html has no place for ${name}`);
  }
  return page;
}

// The style sheet's places, sizes, colours and fonts of the form and every control.
export function formStyle(description) {
  const { window: w, controls } = description;
  const page = [...controls.values()].find((c) => c.kind === "Panel" && c.page !== 0);
  const panel2 = controls.get("Panel2");
  const rules = [
    "/* Written from the form core's description of the window (web/form_page.mjs). */",
    `#${w.name} { width: ${w.width}px; height: ${w.height}px; }`,
    `#${w.name}.upright { width: ${page.width}px; ` +
    `height: ${page.height + UPRIGHT_GAP + panel2.height}px; }`,
    // Upright, the strip stands under the button panel, as wide as it (see fit in page.js).
    `#${w.name}.upright #Panel7 { width: ${panel2.width}px; ` +
    `height: ${uprightStripHeight(description)}px; }`,
    // The scroll bars' thumb and arrows, and the printed page.
    `.scrollbar .arrow { width: ${description.scrollBar.arrowWidth}px; }`,
    `.scrollbar .thumb { width: ${description.scrollBar.thumbWidth}px; }`,
    `@page { size: ${description.printedPage.width}mm ${description.printedPage.height}mm; ` +
    `margin: ${description.printedPage.margin}mm; }`,
  ];
  const px = (value) => (value === 0 ? "0" : `${value}px`);
  for (const c of controls.values()) {
    // A label as wide as its caption keeps no width of its own.
    const width = c.autoWidth ? "auto" : px(c.width);
    const declarations = [`left: ${px(c.left)}`, `top: ${px(c.top)}`, `width: ${width}`,
                          `height: ${px(c.height)}`];
    if (c.kind === "Table") {
      // The box has the table's place and size on the panel; the table fills its width and is
      // as tall as its rows.
      rules.push(`#${c.name}Box { ${declarations.join("; ")}; }`);
      declarations.splice(0, declarations.length, "width: 100%");
    }
    if (c.colour !== null) declarations.push(`background: ${c.colour}`);
    if (!["Image", "PaintBox", "ScrollBar", "Swatch"].includes(c.kind)) {
      const f = FONTS[c.font];
      // A label of one line centres its text in its height.
      const line = c.kind === "Label" && !c.wordWrap ? c.height : f.line;
      declarations.push(`font: ${f.weight} ${f.size}px/${line}px ${f.family}`,
                        `color: ${f.colour}`);
    }
    if (c.kind === "Label" && c.wordWrap) declarations.push("white-space: normal");
    if (c.kind === "Label" && c.align === "centre") declarations.push("text-align: center");
    rules.push(`#${c.name} { ${declarations.join("; ")}; }`);
  }
  return rules.join("\n") + "\n";
}

// Upright, the strip of the task line and the legend stands under the button panel, as large as
// it: beside the control panel there is room for both.
function uprightStripHeight(description) {
  return description.controls.get("Panel3").height;
}

// The module lichtkurven:form: the tables of the page's scripts, from the description.
export function formModule(description) {
  const { window: w, controls, tabStops, tabOrder, ranges } = description;
  const list = [...controls.values()];
  const json = (value) => JSON.stringify(value);
  const panel = (page) => list.find((c) => c.kind === "Panel" && c.page === page);
  const page = panel(1);
  const entries = list.map((c) => `  ${c.name}: Object.freeze(${json({
    id: c.id, kind: c.kind, parent: c.parent, left: c.left, top: c.top, width: c.width,
    height: c.height, control: c.control, page: c.page, entry: c.entry, bar: c.bar,
    caption: c.german === "" ? null : { context: c.context, german: c.german },
  })}),`);
  const radios = description.children("Panel2").filter((c) => c.kind === "RadioButton");
  const bars = list.filter((c) => c.kind === "ScrollBar").sort((a, b) => a.bar - b.bar);
  return [
    "// Written from the form core's description of the window (web/form_page.mjs).",
    `export const WINDOW = Object.freeze(${json({ name: w.name, width: w.width,
                                                  height: w.height,
                                                  defaultButton: w.defaultButton })});`,
    "// Every control of the page by its name in the window.",
    "export const CONTROLS = Object.freeze({",
    ...entries,
    "});",
    "// The core's tab stops by their numbers (\"choice\": the chosen radio button), and the order",
    "// of the Tab key by the same numbers.",
    `export const TAB_ORDER = Object.freeze(${json(tabStops)});`,
    `export const TAB_KEY_ORDER = Object.freeze(${json(tabOrder)});`,
    "// The radio buttons from top to bottom and what each chooses: the reference (-1) or the",
    "// catalogue entry with that index.",
    `export const CHOICES = Object.freeze([${radios.map((c) =>
      `Object.freeze(${json({ radio: c.name, entry: c.entry })})`).join(", ")}]);`,
    "// The pages' panels by the core's numbers of the pages.",
    `export const PAGES = Object.freeze(${json(Object.fromEntries(
      [1, 2, 3].map((p) => [panel(p).name, p])))});`,
    "// The scroll bars by the core's numbers, and their ranges: minimum, maximum, start.",
    `export const BAR_NAMES = Object.freeze(${json(bars.map((c) => c.name))});`,
    `export const BAR_RANGES = Object.freeze(${json(ranges.map(([minimum, maximum, start]) =>
      ({ minimum, maximum, start })))});`,
    "// The widths of the scroll bars' thumb and arrows, in pixels.",
    `export const SCROLL_BAR = Object.freeze(${json(description.scrollBar)});`,
    "// The form's size as the window, and upright: the plot with its pages over the panels.",
    `export const LAYOUT = Object.freeze(${json({
      designWidth: w.width, designHeight: w.height, uprightWidth: page.width,
      uprightHeight: page.height + UPRIGHT_GAP + controls.get("Panel2").height,
      plotHeight: page.height, gap: UPRIGHT_GAP,
      uprightStripHeight: uprightStripHeight(description),
    })});`,
  ].join("\n") + "\n";
}
