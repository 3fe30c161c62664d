// The start of the test build of the page (lichtkurven-test.html): the same window on the same
// core, built with one more export, and window.lichtkurven for the tests and benchmarks. The
// product page has none of this.
//
// window.lichtkurven:
//   ready, error         set once the window stands, or where it cannot start
//   redraws()            the core's redraws so far
//   announcements()      the plot descriptions written for screen readers so far
//   positions(), enabled()  of the three scroll bars, as they show them
//   language, describe(), separator()
//   scrollTo(bar, position)  puts a bar at a position as a drag of its thumb would
//   choose(entry)        the form's choice of any entry, a bad one too
//   overfill()           hands the core more bytes than its memory holds, which aborts it
//   timeRedraw(positions, times)  milliseconds of the core's redraw alone (showing nothing) at
//                        each of the given positions [x, y, stretch], each redrawn `times` times
//   onPresent            called after every picture the page shows, if set
//   firstFrame           when the window first showed its picture, in ms from the navigation
import core from "lichtkurven:core";
import { BARS, decimalSeparator } from "./form.js";
import { start } from "./page.js";

let redraws = 0;
let announcements = 0;
// Positions that the core's timed redraws read instead of the form's.
let timed = null;
let module = null;
let app = null;

const lichtkurven = {
  ready: false,
  error: null,
  redraws: () => redraws,
  announcements: () => announcements,
  positions: () => BARS.map((bar) =>
    Number(document.getElementById(bar.name).getAttribute("aria-valuenow"))),
  enabled: () => BARS.map((bar) =>
    document.getElementById(bar.name).getAttribute("aria-disabled") !== "true"),
  language: document.documentElement.lang,
  describe: () => app.form.description(),
  separator: () => decimalSeparator(navigator.language),
  scrollTo: (bar, position) => app.form.scroll(bar, position),
  choose: (entry) => app.form.choose(entry),
  overfill: () => app.bridge.start(new Uint8Array(32 << 20), 4096, 2048),
  timeRedraw: (positions, times) => {
    const result = [];
    try {
      for (const p of positions) {
        timed = p;
        const begin = performance.now();
        module._lk_redraw_unshown(times);
        result.push((performance.now() - begin) / times);
      }
    } finally {
      timed = null;
    }
    return result;
  },
  onPresent: null,
  firstFrame: null,
};
window.lichtkurven = lichtkurven;

// The core as the page starts it, watched at its boundary: every redraw counted, every picture
// reported, and the positions replaced while a redraw is timed.
const watched = {
  wasm: core.wasm,
  factory: async (options) => {
    const page = options.page;
    const started = await core.factory({
      ...options,
      page: {
        scrollPosition: (bar) => (timed !== null ? timed[bar] : page.scrollPosition(bar)),
        showZText: (text) => page.showZText(text),
        present: (pointer, width, height) => {
          page.present(pointer, width, height);
          if (lichtkurven.onPresent) lichtkurven.onPresent();
        },
      },
    });
    // The core's own function, not the stub that would replace itself by it at its first call.
    const redraw = started.asm.lk_redraw;
    started._lk_redraw = () => {
      ++redraws;
      redraw();
    };
    module = started;
    return started;
  },
};

// Every description written, whether or not its text changed.
new MutationObserver((records) => { announcements += records.length; })
  .observe(document.getElementById("plotDescription"), { childList: true });

const starting = start(watched);
// The language is chosen at once, before the core starts.
lichtkurven.language = document.documentElement.lang;
starting.then((started) => {
  if (started.error) {
    lichtkurven.error = started.error;
    return;
  }
  app = started;
  lichtkurven.ready = true;
  requestAnimationFrame(() => { lichtkurven.firstFrame = performance.now(); });
});
