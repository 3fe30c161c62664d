// The start of the test build of the page (lichtkurven-test.html): the same window on the same
// core, built with two more exports (the redraws so far, the redraw timed alone), and
// window.lichtkurven for the tests and benchmarks. The product page has none of this.
//
// window.lichtkurven:
//   ready, error         set once the window stands, or where it cannot start
//   redraws()            the core's redraws so far
//   announcements()      the plot descriptions written for screen readers so far
//   settling()           whether the timer of the plot's description runs (the core started it
//                        for a change and it has not fired yet)
//   positions(), enabled()  of the three scroll bars, as they show them
//   language, describe(), separator()
//   scrollTo(bar, position)  puts a bar at a position as a drag of its thumb would
//   choose(entry)        the form's choice of any entry, a bad one too
//   overfill()           hands the core more bytes than its memory holds, which aborts it
//   timeRedraw(positions, times)  milliseconds of the core's redraw alone (showing nothing) at
//                        each of the given positions [x, y, stretch], each redrawn `times` times
//   touchBands()         where a finger reaches each control shown: { id, left, top, right,
//                        bottom } in CSS pixels of the page
//   onPresent            called after every picture the page shows, if set
//   firstFrame           when the window first showed its picture, in ms from the navigation
import core from "lichtkurven:core";
import { BAR_NAMES } from "lichtkurven:form";
import { decimalSeparator } from "./form.js";
import { start } from "./page.js";
import { touchBands } from "./touch.js";

let announcements = 0;
let module = null;
let app = null;

const lichtkurven = {
  ready: false,
  error: null,
  redraws: () => (module !== null ? module._lk_redraws() : 0),
  announcements: () => announcements,
  settling: () => app !== null && app.form.settle !== null,
  positions: () => BAR_NAMES.map((name) =>
    Number(document.getElementById(name).getAttribute("aria-valuenow"))),
  enabled: () => BAR_NAMES.map((name) =>
    document.getElementById(name).getAttribute("aria-disabled") !== "true"),
  // The page's language now ("de" or "en").
  get language() { return document.documentElement.lang; },
  describe: () => app.form.description(),
  separator: () => decimalSeparator(navigator.language),
  scrollTo: (bar, position) => app.form.scroll(bar, position),
  choose: (entry) => app.form.choose(entry),
  overfill: () => app.bridge.start(new Uint8Array(32 << 20), 4096, 2048),
  timeRedraw: (positions, times) => positions.map((p) => {
    const begin = performance.now();
    module._lk_time_redraw(p[0], p[1], p[2], times);
    return (performance.now() - begin) / times;
  }),
  touchBands: () => touchBands(document.getElementById("Form1")).map((band) => ({
    id: band.element.id, left: band.left, top: band.top, right: band.right, bottom: band.bottom,
  })),
  onPresent: null,
  firstFrame: null,
};
window.lichtkurven = lichtkurven;

// The core as the page starts it, watched at its boundary: every picture reported.
const watched = {
  wasm: core.wasm,
  factory: async (options) => {
    const page = options.page;
    const started = await core.factory({
      ...options,
      page: {
        ...page,
        present: (pointer, width, height) => {
          page.present(pointer, width, height);
          if (lichtkurven.onPresent) lichtkurven.onPresent();
        },
      },
    });
    module = started;
    return started;
  },
};

// Every description written, whether or not its text changed.
new MutationObserver((records) => { announcements += records.length; })
  .observe(document.getElementById("plotDescription"), { childList: true });

const starting = start(watched);
starting.then((started) => {
  if (started.error) {
    lichtkurven.error = started.error;
    return;
  }
  app = started;
  lichtkurven.ready = true;
  requestAnimationFrame(() => { lichtkurven.firstFrame = performance.now(); });
});
