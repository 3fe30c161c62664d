// Room for a finger. The form's controls are drawn as small as in the window (a scroll bar is
// 12 pixels tall), too small to hit with a finger; so a finger that lands near a control, not on
// it, reaches it: a scroll bar, its arrows and thumb in a band at least FINGER CSS pixels tall
// round it, a radio button in its whole row, a push button in at least FINGER pixels. Nothing of
// this is drawn, and the mouse still hits only what is drawn.
//
// The bands are measured on the page as it is shown (after the form is scaled), inside the panel
// of each control. Where two controls stand closer than that, each band ends at the midpoint
// between them, so no two bands overlap; a band cut short on one side grows on the other as far
// as there is room.

// How tall a band is at least, in CSS pixels: about the width of a fingertip.
const FINGER = 44;

// The controls that reach out to a finger. The z box and its caption do not; where a band lies
// over them, they still answer a finger where they are drawn (see DRAWN).
const REACHING = ".scrollbar, .radio, button";

const shown = (element) => element.getClientRects().length > 0;

// The bands of the controls shown in a panel: { element, left, top, right, bottom } in CSS
// pixels of the page.
function panelBands(panel) {
  const area = panel.getBoundingClientRect();
  const items = Array.from(panel.querySelectorAll(REACHING)).filter(shown).map((element) => {
    const box = element.getBoundingClientRect();
    const row = element.classList.contains("radio");
    return { element, box, left: row ? area.left : box.left, right: row ? area.right : box.right };
  });
  const bands = [];
  for (const item of items) {
    let upper = area.top;
    let lower = area.bottom;
    for (const other of items) {
      if (other === item || other.right <= item.left || other.left >= item.right) continue;
      if (other.box.bottom <= item.box.top) {
        upper = Math.max(upper, (other.box.bottom + item.box.top) / 2);
      } else if (other.box.top >= item.box.bottom) {
        lower = Math.min(lower, (item.box.bottom + other.box.top) / 2);
      }
    }
    const grow = Math.max(0, FINGER - item.box.height) / 2;
    let top = item.box.top - grow;
    let bottom = item.box.bottom + grow;
    if (top < upper) {
      bottom = Math.min(lower, bottom + upper - top);
      top = upper;
    }
    if (bottom > lower) {
      top = Math.max(upper, top - (bottom - lower));
      bottom = lower;
    }
    bands.push({ element: item.element, left: item.left, top, right: item.right, bottom });
  }
  return bands;
}

// The bands of every control shown in the form.
export function touchBands(form) {
  return Array.from(form.querySelectorAll(".panel")).filter(shown).flatMap(panelBands);
}

// What a finger reaches: the control drawn under it (the caption of the z box too), or else the
// one whose band it is in.
const DRAWN = "button, input, label, .scrollbar, canvas";

// Lets a finger near a control work it as a finger on it would: a scroll bar takes the press
// (pressBar(element, event)), a radio button or push button is clicked when the finger is lifted
// inside the same band.
export function bindTouchBands(form, pressBar) {
  const taps = new Map();
  form.addEventListener("pointerdown", (event) => {
    if (event.pointerType !== "touch" || event.target.closest(DRAWN)) return;
    const band = touchBands(form).find((b) => event.clientX >= b.left && event.clientX < b.right &&
                                              event.clientY >= b.top && event.clientY < b.bottom);
    if (!band) return;
    event.preventDefault();
    event.stopPropagation();
    if (band.element.classList.contains("scrollbar")) {
      pressBar(band.element, event);
      return;
    }
    const control = band.element.classList.contains("radio") ? band.element.querySelector("input")
                                                               : band.element;
    control.focus({ preventScroll: true });
    taps.set(event.pointerId, { control, band });
  }, { capture: true });
  form.addEventListener("pointerup", (event) => {
    const tap = taps.get(event.pointerId);
    if (!tap) return;
    taps.delete(event.pointerId);
    const { band } = tap;
    if (event.clientX >= band.left && event.clientX < band.right && event.clientY >= band.top &&
        event.clientY < band.bottom) {
      tap.control.click();
    }
  }, { capture: true });
  form.addEventListener("pointercancel", (event) => taps.delete(event.pointerId), { capture: true });
}
