// What the controls show: the focus ring round every control that takes the focus, measured in
// screenshots against the same pixels without the focus (contrast ratios by the WCAG formula),
// and the dot of the chosen radio button.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { launch, open, click, decodePng, el } from "./harness.mjs";

let browser;
before(async () => { browser = await launch("de-DE"); });
after(async () => { await browser?.close(); });

// Relative luminance and contrast ratio as WCAG 2 defines them.
function linear(channel) {
  const c = channel / 255;
  return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
}
function luminance([r, g, b]) {
  return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}
function contrast(a, b) {
  const la = luminance(a);
  const lb = luminance(b);
  return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05);
}

async function boxOf(page, selector) {
  return page.$eval(selector, (e) => {
    const r = e.getBoundingClientRect();
    return { x: r.left, y: r.top, width: r.width, height: r.height };
  });
}

// A screenshot of a part of the page as an image with pixel(x, y) -> [r, g, b].
async function shot(page, clip) {
  const png = await page.screenshot({ clip, type: "png" });
  const data = Buffer.from(await decodePng(page, png), "base64");
  const width = Math.round(clip.width);
  assert.equal(data.length, width * Math.round(clip.height) * 4, "one device pixel per CSS pixel");
  return {
    data,
    pixel: (x, y) => [...data.subarray(4 * (y * width + x), 4 * (y * width + x) + 3)],
  };
}

async function focused(page) {
  return page.evaluate(() => {
    const e = document.activeElement;
    return e ? e.id || (e.closest("label") || {}).id || "" : "";
  });
}

// The controls, each with what leads to it and a control that holds the focus before; `box` is
// what the ring goes round (for a radio button its label), `area` the part of the page shot.
const controls = [
  { name: "xscrollbar", prepare: el("choiceSN2003eq"), control: el("shiftX"), elsewhere: el("end") },
  { name: "yscrollbar", prepare: el("choiceSN2003eq"), control: el("shiftY"), elsewhere: el("end") },
  { name: "stretch", prepare: el("choiceSN2003eq"), control: el("stretch"), elsewhere: el("end") },
  { name: "Edit1", control: el("redshift"), elsewhere: el("data") },
  { name: "chosen reference", control: `${el("referenceChoice")} input`, box: el("referenceChoice"),
    elsewhere: el("data") },
  { name: "chosen supernova", prepare: el("choiceSN2003eq"), control: `${el("choiceSN2003eq")} input`,
    box: el("choiceSN2003eq"), elsewhere: el("data") },
  { name: "Ende", control: el("end"), elsewhere: el("redshift") },
  { name: "Info", control: el("info"), elsewhere: el("redshift") },
  { name: "Daten", control: el("data"), elsewhere: el("redshift") },
  { name: "zurück on the info page", prepare: el("info"), control: el("infoBack"),
    elsewhere: el("info") },
  { name: "zurück on the data page", prepare: el("data"), control: el("dataBack"),
    elsewhere: el("data") },
  { name: "Übernehmen", prepare: el("choiceSN2003eq"), control: el("record"), elsewhere: el("end") },
  { name: "Auswertung", control: el("evaluation"), elsewhere: el("redshift") },
  { name: "zurück on the evaluation page", prepare: el("evaluation"), control: el("evaluationBack"),
    elsewhere: el("evaluation") },
  { name: "Öffnen…", prepare: el("evaluation"), control: el("open"), elsewhere: el("evaluation") },
  { name: "Drucken…", prepare: el("evaluation"), control: el("print"), elsewhere: el("evaluation") },
  { name: "language switch", control: "#languageEn", elsewhere: el("data"), area: "#languages" },
];

for (const c of controls) {
  test(`focus ring round ${c.name}: 2 px or more, 3 : 1 or more against the unfocused pixels`,
       async () => {
    const page = await open(browser);
    try {
      if (c.prepare) await click(page, c.prepare);
      const box = await boxOf(page, c.box || c.control);
      // The control's panel, or around the language switch, which lies outside the form.
      const area = c.area
        ? await boxOf(page, c.area).then((b) => ({ x: b.x - 4, y: b.y - 4, width: b.width + 8,
                                                   height: b.height + 8 }))
        : await page.$eval(c.control, (e) => {
          const r = e.closest(".panel").getBoundingClientRect();
          return { x: r.left, y: r.top, width: r.width, height: r.height };
        });
      const own = { x: Math.round(box.x - area.x), y: Math.round(box.y - area.y),
                    width: Math.round(box.width), height: Math.round(box.height) };

      await page.focus(c.elsewhere);
      const before = await shot(page, area);
      // Real Tab presses bring the focus to the control.
      const target = await page.$eval(c.control,
                                      (e) => e.id || (e.closest("label") || {}).id);
      for (let i = 0; i < 14 && (await focused(page)) !== target; ++i) {
        await page.keyboard.press("Tab");
      }
      assert.equal(await focused(page), target);
      const after = await shot(page, area);

      const width = Math.round(area.width);
      const height = Math.round(area.height);
      const differs = (x, y) => before.pixel(x, y).some((v, k) => v !== after.pixel(x, y)[k]);
      let left = width, top = height, right = -1, bottom = -1;
      for (let y = 0; y < height; ++y) {
        for (let x = 0; x < width; ++x) {
          if (differs(x, y)) {
            left = Math.min(left, x); right = Math.max(right, x);
            top = Math.min(top, y); bottom = Math.max(bottom, y);
          }
        }
      }
      assert.ok(right >= 0, "focusing it changes no pixel");
      // The ring lies in the margin of 4 pixels round the control and encloses it.
      assert.ok(left >= own.x - 4 && top >= own.y - 4 && right <= own.x + own.width + 3 &&
                bottom <= own.y + own.height + 3, `changed ${left},${top} to ${right},${bottom}`);
      if (c.box) {
        // A radio button: round its circle and its caption.
        const inner = await page.$eval(`${c.box} span`, (e) => e.getBoundingClientRect().right);
        assert.ok(left < own.x && top < own.y && bottom >= own.y + own.height &&
                  right >= Math.round(inner - area.x));
      } else {
        assert.ok(left < own.x && top < own.y && right >= own.x + own.width &&
                  bottom >= own.y + own.height);
      }

      // Each side, from the outer edge inward, along its straight part.
      const outside = before.pixel(left - 1, Math.round((top + bottom) / 2));
      let thickness = 99;
      let lowest = 99;
      const side = (sx, sy, ax, ay, ix, iy, length) => {
        for (let s = 3; s < length - 3; ++s) {
          let run = 0;
          for (let x = sx + s * ax, y = sy + s * ay; differs(x, y) && run < 6; x += ix, y += iy) {
            ++run;
            lowest = Math.min(lowest, contrast(before.pixel(x, y), after.pixel(x, y)),
                              contrast(after.pixel(x, y), outside));
          }
          thickness = Math.min(thickness, run);
        }
      };
      side(left, top, 1, 0, 0, 1, right - left + 1);
      side(left, bottom, 1, 0, 0, -1, right - left + 1);
      side(left, top, 0, 1, 1, 0, bottom - top + 1);
      side(right, top, 0, 1, -1, 0, bottom - top + 1);
      assert.ok(thickness >= 2, `ring ${thickness} px thick`);
      assert.ok(lowest >= 3, `contrast ${lowest.toFixed(2)} : 1`);
      console.log(`focus ring round ${c.name}: ${thickness} px, contrast at least ` +
                  `${lowest.toFixed(2)} : 1`);

      // Within the ring the control looks as it did (the z box may show its caret).
      let inside = 0;
      for (let y = top + thickness; y <= bottom - thickness; ++y) {
        for (let x = left + thickness; x <= right - thickness; ++x) {
          const corner = (x === left + thickness || x === right - thickness) &&
                         (y === top + thickness || y === bottom - thickness);
          const inBox = c.control === el("redshift") && x > own.x && x < own.x + own.width - 1 &&
                        y > own.y && y < own.y + own.height - 1;
          if (differs(x, y) && !corner && !inBox) ++inside;
        }
      }
      assert.equal(inside, 0, "pixels inside the ring changed");

      // The ring goes with the focus and leaves nothing behind.
      await page.focus(c.elsewhere);
      const back = await shot(page, area);
      assert.ok(back.data.equals(before.data), "the ring stays after the focus has left");
    } finally {
      await page.close();
    }
  });
}

test("the chosen radio button's circle has a black dot, the others are white", async () => {
  const page = await open(browser);
  try {
    const middle = async (radio) => {
      const b = await boxOf(page, `${radio} input`);
      const image = await shot(page, { x: b.x, y: b.y, width: b.width, height: b.height });
      const c = Math.floor(b.width / 2);
      return [image.pixel(c, c), image.pixel(c - 1, c - 1), image.pixel(c + 1, c + 1)];
    };
    for (const chosen of [el("referenceChoice"), el("choiceSN2003eq")]) {
      if (chosen !== el("referenceChoice")) await click(page, chosen);
      for (const radio of [el("referenceChoice"), el("choiceSN1995K"), el("choiceSN2002kd"), el("choiceSN2003eq"),
                           el("choiceSN1997ck"), el("choiceSN2002fw")]) {
        const expected = radio === chosen ? [0, 0, 0] : [255, 255, 255];
        assert.deepEqual(await middle(radio), [expected, expected, expected],
                         `${radio} with ${chosen} chosen`);
      }
    }
  } finally {
    await page.close();
  }
});
