// Screen readers: every control with its name and role, the pages' pictures with their texts,
// and the plot's description announced once the plot settles. Chromium's accessibility tree is
// read through its protocol; Firefox offers no such reading to a driver, so there the same table
// is checked on the markup from which Firefox builds its tree.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { launch, open, click, pointIn, browserName, announcements, waitForAnnouncements,
         positions, pastSettling, nativeDescription, el } from "./harness.mjs";

let browser;
before(async () => { browser = await launch("de-DE"); });
after(async () => { await browser?.close(); });

const controls = [
  ["main", "Lichtkurven"],
  ["group", "Diagramm"],
  ["group", "Auswahl und Regler"],
  ["group", "Schaltflächen"],
  ["image", "Lichtkurven-Diagramm"],
  ["scrollbar", "Verschiebung: links <--> rechts"],
  ["scrollbar", "Verschiebung: unten <--> oben"],
  ["scrollbar", "Stauchung der Zeitachse mit dem Faktor 1/(z+1)"],
  ["textbox", "Rotverschiebung z"],
  ["radio", "Referenz-Lichtkurve"],
  ["radio", "Supernova SN 1995K"],
  ["radio", "Supernova SN 2002kd"],
  ["radio", "Supernova SN 2003eq"],
  ["radio", "Supernova SN 1997ck"],
  ["radio", "Supernova SN 2002fw"],
  ["button", "Ende"],
  ["button", "Info"],
  ["button", "Daten"],
  ["button", "Übernehmen"],
  ["button", "Auswertung"],
  ["group", "Aufgabe und Legende"],
  ["status", ""],
];

function flatten(node, into = []) {
  if (!node) return into;
  into.push(node);
  for (const child of node.children || []) flatten(child, into);
  return into;
}

// The (role, name, description) of the page's accessible objects.
async function tree(page) {
  if (browserName === "chromium") {
    const root = await page.accessibility.snapshot({ interestingOnly: false });
    return flatten(root).map((n) => ({ role: n.role, name: n.name || "",
                                       description: n.description || "" }));
  }
  // Firefox: the explicit roles and the names from labels, aria-label and aria-labelledby.
  return page.evaluate(() => {
    const implicit = { MAIN: "main", BUTTON: "button", CANVAS: "image", IMG: "image" };
    const text = (ids) => ids.split(" ").map((id) => document.getElementById(id).textContent)
      .join(" ").trim();
    const out = [];
    for (const e of document.querySelectorAll("*")) {
      if (e.closest("[hidden]")) continue;
      let role = e.getAttribute("role") || implicit[e.tagName] || "";
      if (e.tagName === "INPUT") role = e.type === "radio" ? "radio" : "textbox";
      if (role === "img") role = "image";
      if (!role) continue;
      let name = e.getAttribute("aria-label") || e.getAttribute("alt") || "";
      if (e.getAttribute("aria-labelledby")) name = text(e.getAttribute("aria-labelledby"));
      if (!name && e.labels && e.labels.length) name = e.labels[0].textContent.trim();
      if (!name && e.tagName === "BUTTON") name = e.textContent.trim();
      const description = e.getAttribute("aria-describedby")
        ? text(e.getAttribute("aria-describedby")) : "";
      out.push({ role, name, description });
    }
    return out;
  });
}

function find(nodes, role, name) {
  return nodes.find((n) => n.role === role && n.name === name);
}

test("every control has its name and role", async () => {
  const page = await open(browser);
  await waitForAnnouncements(page, 0);
  const nodes = await tree(page);
  for (const [role, name] of controls) {
    assert.ok(find(nodes, role, name), `${role} "${name}"`);
  }
  const plot = find(nodes, "image", "Lichtkurven-Diagramm");
  assert.equal(plot.description, await nativeDescription(page, null));
  await page.close();
});

test("the pages' pictures carry their texts", async () => {
  const page = await open(browser);
  await click(page, el("info"));
  let nodes = await tree(page);
  assert.ok(find(nodes, "group", "Info-Seite"));
  assert.ok(find(nodes, "button", "zurück"));
  const info = find(nodes, "image", "Info: Lichtkurven von High-z-Supernovae");
  assert.ok(info, "the info picture");
  assert.match(info.description, /Standardkerzen/);
  await click(page, el("data"));
  nodes = await tree(page);
  assert.ok(find(nodes, "group", "Daten-Seite"));
  const data = find(nodes, "image", "Daten: Quellen der Lichtkurven und Rotverschiebungen");
  assert.ok(data, "the data picture");
  assert.match(data.description, /SN 2002fw: .*z = 1,30/);
  await page.close();
});

// The hold: while a thumb is held nothing is announced, even when it rests past the settling
// time; after its release exactly one announcement, with the description of where it was let go.
test("the plot's description is announced once, when the thumb is let go", async () => {
  const page = await open(browser);
  const live = () => page.evaluate(() => ({
    text: document.getElementById("plotDescription").textContent,
    polite: document.getElementById("plotDescription").getAttribute("aria-live"),
  }));
  await waitForAnnouncements(page, 0);
  const atStart = await live();
  assert.equal(atStart.polite, "polite");
  assert.equal(atStart.text, await nativeDescription(page, null));
  const started = await announcements(page);
  await click(page, el("choiceSN1997ck"));
  await waitForAnnouncements(page, started);
  const chosen = await announcements(page);
  assert.equal((await live()).text, await nativeDescription(page, "SN 1997ck"));

  const thumb = await pointIn(page, `${el("stretch")} .thumb`);
  await page.mouse.move(thumb.x, thumb.y);
  await page.mouse.down();
  for (let dx = 5; dx <= 50; dx += 5) {
    await page.mouse.move(thumb.x + dx, thumb.y);
  }
  await pastSettling(page);
  const held = await positions(page);
  assert.ok(held[2] > 0, `the thumb moved: ${held}`);
  assert.equal(await announcements(page), chosen, "nothing is announced while the thumb is held");
  await page.mouse.up();
  await waitForAnnouncements(page, chosen);
  await pastSettling(page);
  assert.equal(await announcements(page), chosen + 1, "exactly one announcement after the release");
  assert.equal((await live()).text,
               await nativeDescription(page, "SN 1997ck", await positions(page)));
  await page.close();
});
