// The dialogs as the form core describes them (form/dialog_description.h, printed by
// page_texts.cpp at build time), written for the page: the markup of each dialog in place of its
// "@DIALOG id@" in page.html, and the module lichtkurven:dialogs with the table the page's script
// drives them by (page.js, bindDialog). The texts stand in German; the core's model of the dialog
// gives them in the page's language when it opens.

function escapeHtml(text) {
  return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
    .replace(/"/g, "&quot;");
}

// The id of a dialog's heading, which names it; a question has none.
const headingOf = (dialog) => (dialog.title.german === "" ? null : `${dialog.element}Title`);
// The element that names a dialog: its heading, or a question's first text.
export const namedBy = (dialog) => headingOf(dialog) ??
  dialog.controls.find((c) => c.kind === "Text").element;

// The element of one control.
function controlMarkup(c, dialog) {
  const text = escapeHtml(c.german);
  const byId = (id) => dialog.controls.find((other) => other.id === id);
  switch (c.kind) {
    case "Text":
      return c.labelFor ? `<label id="${c.element}" for="${byId(c.labelFor).element}">${text}</label>`
                        : `<span id="${c.element}"${c.focusable ? ' tabindex="-1"' : ""}>${text}</span>`;
    case "Message":
      return `<span id="${c.element}" role="alert"></span>`;
    case "TextField":
      return `<input type="text" id="${c.element}"` +
             `${c.maxLength > 0 ? ` maxlength="${c.maxLength}"` : ""} autocomplete="off" ` +
             `spellcheck="false"` +
             `${c.describedBy ? ` aria-describedby="${byId(c.describedBy).element}"` : ""}>`;
    case "PushButton":
      return `<button type="button" id="${c.element}">${text}</button>`;
    default:
      throw new Error(`no markup for the dialog's ${c.kind} ${c.id}`);
  }
}

// The rows of a part: a row of one text or message is its paragraph; a row of buttons is the
// paragraph of the answers, at the right as in the window.
function rowsMarkup(controls, dialog) {
  const rows = new Map();
  for (const c of controls) {
    if (!rows.has(c.row)) rows.set(c.row, []);
    rows.get(c.row).push(c);
  }
  return [...rows.keys()].sort((a, b) => a - b).map((row) => {
    const cells = rows.get(row).sort((a, b) => a.column - b.column);
    if (cells.length === 1 && (cells[0].kind === "Message" ||
                               (cells[0].kind === "Text" && !cells[0].labelFor))) {
      // The paragraph is the control itself.
      return controlMarkup(cells[0], dialog).replace(/^<span/, "<p").replace(/<\/span>$/, "</p>");
    }
    const answers = cells.every((c) => c.kind === "PushButton");
    return `<p${answers ? ' class="answers"' : ""}>` +
           cells.map((c) => controlMarkup(c, dialog)).join(" ") + "</p>";
  }).join("\n  ");
}

// The markup of a screen in place of the form: its texts as paragraphs and its buttons under them,
// hidden until it is shown.
function screenMarkup(screen) {
  const controls = [...screen.controls].sort((a, b) => a.row - b.row).map((c) =>
    controlMarkup(c, screen).replace(/^<span/, "<p").replace(/<\/span>$/, "</p>"));
  return `<div id="${screen.element}" class="message" hidden>\n  ${controls.join("\n  ")}\n</div>`;
}

// The markup of one dialog: its heading, the controls of every part, each part in a block of its
// own that the page hides while the model shows another.
export function dialogMarkup(dialog) {
  if (dialog.screen) return screenMarkup(dialog);
  const role = dialog.question ? ' role="alertdialog"' : "";
  const blocks = [];
  if (headingOf(dialog) !== null) {
    blocks.push(`<h2 id="${headingOf(dialog)}">${escapeHtml(dialog.title.german)}</h2>`);
  }
  const whole = dialog.controls.filter((c) => c.part === "");
  if (whole.length > 0) blocks.push(rowsMarkup(whole, dialog));
  for (const part of dialog.parts) {
    const inside = dialog.controls.filter((c) => c.part === part.id);
    blocks.push(`<div id="${part.element}">\n  ${rowsMarkup(inside, dialog)}\n  </div>`);
  }
  return `<dialog id="${dialog.element}" class="message"${role} ` +
         `aria-labelledby="${namedBy(dialog)}">\n  ${blocks.join("\n  ")}\n` +
         "</dialog>";
}

// page.html with each "@DIALOG id@" replaced by that dialog; every described dialog must have its
// place.
export function fillDialogs(template, dialogs) {
  const written = new Set();
  const page = template.replace(/@DIALOG (\w+)@/g, (whole, id) => {
    const dialog = dialogs.find((d) => d.id === id);
    if (!dialog) throw new Error(`no dialog ${id}`);
    written.add(id);
    return dialogMarkup(dialog);
  });
  for (const dialog of dialogs) {
    if (!written.has(dialog.id)) throw new Error(`page.html has no place for the dialog ${dialog.id}`);
  }
  return page;
}

// The module lichtkurven:dialogs: each dialog's element and heading, its parts' and controls'
// elements by their ids, its default and cancel buttons and its order of the Tab key.
export function dialogModule(dialogs) {
  const json = (value) => JSON.stringify(value);
  const entries = dialogs.map((d) => {
    const tab = d.controls.filter((c) => c.tab !== null).sort((a, b) => a.tab - b.tab)
      .map((c) => c.id);
    return `  ${d.id}: Object.freeze(${json({
      element: d.element,
      screen: d.screen,
      heading: headingOf(d),
      parts: Object.fromEntries(d.parts.map((p) => [p.id, p.element])),
      controls: Object.fromEntries(d.controls.map((c) => [c.id, {
        element: c.element, kind: c.kind, part: c.part, default: c.default, cancel: c.cancel,
        closes: c.closes,
      }])),
      tabOrder: tab,
    })}),`;
  });
  return [
    "// Written from the form core's description of the dialogs (web/dialog_page.mjs).",
    "export const DIALOGS = Object.freeze({",
    ...entries,
    "});",
  ].join("\n") + "\n";
}

// The catalogue's keys of every text of the dialogs, as [context, German].
export function dialogTexts(dialogs) {
  return dialogs.flatMap((d) => [d.title, ...d.controls].filter((t) => t.german !== "")
    .map((t) => [t.context, t.german]));
}
