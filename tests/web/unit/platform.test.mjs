// The page's side of a learning platform (web/platform.js) against windows and run-times made up
// here: where the search finds the run-time and where it stops, what is called in which order,
// what the form hears back after each commit, and what a call that fails or throws does (the rest
// is still tried, the form hears of it, nothing is thrown).
import { test } from "node:test";
import assert from "node:assert/strict";
import { findApi, Platform } from "../../../web/platform.js";

// A run-time that answers every call as it should, and logs them; `fail(name, args)` may make a
// call answer "false" ("false"), leave an error ("error") or throw ("throw").
function runtime(values = {}, fail = () => null) {
  const log = [];
  let error = "0";
  const answer = (name, args, good) => {
    log.push([name, ...args]);
    const how = fail(name, args);
    if (how === "throw") throw new Error("gone");
    error = how === null ? "0" : "101";
    if (how === "false") return "false";
    return good;
  };
  return {
    log,
    LMSInitialize: (...a) => answer("LMSInitialize", a, "true"),
    LMSFinish: (...a) => answer("LMSFinish", a, "true"),
    LMSGetValue: (...a) => answer("LMSGetValue", a, values[a[0]] ?? ""),
    LMSSetValue: (...a) => answer("LMSSetValue", a, "true"),
    LMSCommit: (...a) => answer("LMSCommit", a, "true"),
    LMSGetLastError: () => error,
    LMSGetErrorString: () => "",
    LMSGetDiagnostic: () => "",
  };
}

// A window with the given API (or none) below the given parent; `foreign` makes it throw at every
// property but parent, as a window of another origin does.
function frame({ api = undefined, parent = null, opener = null, foreign = false } = {}) {
  const win = { API: api, opener };
  win.parent = parent || win;
  if (!foreign) return win;
  const foreignWindow = new Proxy(win, {
    get: (target, key) => {
      if (key === "parent") return target.parent === target ? foreignWindow : target.parent;
      throw new Error("SecurityError");
    },
  });
  return foreignWindow;
}

// A chain of windows, the top first; the lowest is returned.
function chain(...windows) {
  let parent = null;
  let win = null;
  for (const options of windows) {
    win = frame({ ...options, parent });
    parent = win;
  }
  return win;
}

test("the run-time is found in the window, above it, or above its opener; nowhere else", () => {
  const api = runtime();
  const other = { LMSInitialize: "not a function" };
  const empty = (n) => Array.from({ length: n }, () => ({}));
  const cases = [
    ["in the window", chain({ api }), api],
    ["three up", chain({ api }, ...empty(3)), api],
    ["seven up", chain({ api }, ...empty(7)), api],
    ["eight up is too far", chain({ api }, ...empty(8)), null],
    ["above a window of another origin", chain({ api }, { foreign: true }, {}), api],
    ["in a window of another origin", chain({ api, foreign: true }, {}), null],
    ["an object that is no run-time", chain({ api: other }, {}), null],
    ["nowhere", chain({}, {}), null],
    ["above the opener", frame({ opener: chain({ api }, {}, {}) }), api],
    ["in the window before the opener", frame({ api, opener: chain({ api: runtime() }) }), api],
    ["an opener of another origin", frame({ opener: frame({ api, foreign: true }) }), null],
  ];
  for (const [name, win, found] of cases) assert.equal(findApi(win), found, name);
});

test("a window that throws at everything is no run-time and stops nothing", () => {
  const hostile = new Proxy({}, { get: () => { throw new Error("SecurityError"); } });
  assert.equal(findApi(hostile), null);
});

// The form's side as the platform sees it: what it was told. `leaving` is what the core does
// when the page leaves (it may report once more) and answers (whether to write the session).
function form(leaving = () => true) {
  const told = [];
  return {
    told,
    platformConnected: (...args) => told.push(["connected", ...args]),
    platformAnswered: (...args) => told.push(["answered", ...args]),
    platformFailed: () => told.push(["failed"]),
    platformLeaving: () => {
      told.push(["leaving"]);
      return leaving();
    },
    sessionTime: (milliseconds) => `t${milliseconds}`,
  };
}

// A window that keeps its listeners.
function eventWindow() {
  const listeners = {};
  return {
    addEventListener: (type, listener) => { (listeners[type] ||= []).push(listener); },
    fire: (type) => (listeners[type] || []).forEach((listener) => listener()),
  };
}

const REPORT = { status: "incomplete", score: 40, suspendData: "LK1;RFE8CV;;1000.306.372.65",
                 interactions: [{ place: 3, id: "unknown-A", type: "numeric", response: "0.65",
                                  result: "correct" }] };

// A platform connected to the run-time, with the clock at `now`.
function connected(api, at = { now: 1000 }, leaving = undefined) {
  const f = form(leaving);
  const win = eventWindow();
  const platform = new Platform(() => at.now);
  platform.connect(api, f, win);
  return { platform, form: f, win, at };
}

const HELD = { "cmi.core.entry": "resume", "cmi.suspend_data": "LK1;;;",
               "cmi.interactions._count": "3", "cmi.core.lesson_mode": "normal" };

test("connected: the last session handed to the form, then each report set, committed, read back",
     () => {
  const api = runtime(HELD);
  const { platform, form: f, at } = connected(api);
  assert.deepEqual(f.told, [["connected", true, "LK1;;;", 3, "normal"]]);
  assert.deepEqual(api.log, [["LMSInitialize", ""], ["LMSGetValue", "cmi.core.entry"],
                             ["LMSGetValue", "cmi.suspend_data"],
                             ["LMSGetValue", "cmi.interactions._count"],
                             ["LMSGetValue", "cmi.core.lesson_mode"]]);
  api.log.length = 0;
  at.now = 66000;
  platform.report(REPORT);
  const second = { ...REPORT, score: 0, interactions: [
    { ...REPORT.interactions[0], place: 0, result: "wrong" },
    { place: 4, id: "SN1995K", type: "numeric", response: "0.48", result: "correct" }] };
  platform.report(second);
  platform.report({ ...REPORT, interactions: [] });
  const set = (element, value) => ["LMSSetValue", element, value];
  const common = (score) => [
    set("cmi.core.lesson_status", "incomplete"), set("cmi.core.score.min", "0"),
    set("cmi.core.score.max", "100"), set("cmi.core.score.raw", score),
    set("cmi.suspend_data", REPORT.suspendData)];
  const end = [set("cmi.core.session_time", "t65000"), set("cmi.core.exit", "suspend"),
               ["LMSCommit", ""], ["LMSGetValue", "cmi.interactions._count"],
               ["LMSGetValue", "cmi.suspend_data"]];
  assert.deepEqual(api.log, [
    ...common("40"),
    // Each interaction at the place the report gives it.
    set("cmi.interactions.3.id", "unknown-A"), set("cmi.interactions.3.type", "numeric"),
    set("cmi.interactions.3.student_response", "0.65"), set("cmi.interactions.3.result", "correct"),
    ...end,
    ...common("0"),
    set("cmi.interactions.0.id", "unknown-A"), set("cmi.interactions.0.type", "numeric"),
    set("cmi.interactions.0.student_response", "0.65"), set("cmi.interactions.0.result", "wrong"),
    set("cmi.interactions.4.id", "SN1995K"), set("cmi.interactions.4.type", "numeric"),
    set("cmi.interactions.4.student_response", "0.48"), set("cmi.interactions.4.result", "correct"),
    ...end,
    ...common("40"),
    ...end,
  ]);
  // The form hears after each commit what the platform reads back.
  const answer = ["answered", true, 3, "LK1;;;"];
  assert.deepEqual(f.told.slice(1), [answer, answer, answer]);
});

test("what the platform cannot say counts as a first session, and reads back as unknown", () => {
  const cases = [
    ["every read throws", (name) => (name === "LMSGetValue" ? "throw" : null)],
    ["every read leaves an error", (name) => (name === "LMSGetValue" ? "error" : null)],
  ];
  for (const [name, fail] of cases) {
    const { platform, form: f } = connected(runtime(HELD, fail));
    assert.deepEqual(f.told, [["connected", false, "", null, ""]], name);
    platform.report(REPORT);
    assert.deepEqual(f.told.at(-1), ["answered", true, null, null], name);
  }
  // A count that is no count.
  for (const count of ["", "-1", "2.5", "x"]) {
    const { form: f } = connected(runtime({ "cmi.interactions._count": count }));
    assert.deepEqual(f.told, [["connected", false, "", null, ""]], count);
  }
});

test("a call that fails makes the report's answer a failure; the rest is still tried", () => {
  const ways = ["false", "error", "throw"];
  const failing = [
    ["cmi.core.lesson_status", "LMSSetValue"], ["cmi.suspend_data", "LMSSetValue"],
    ["cmi.interactions.3.type", "LMSSetValue"], ["", "LMSCommit"],
  ];
  for (const how of ways) {
    for (const [element, call] of failing) {
      const name = `${call} ${element} ${how}`;
      let broken = true;
      const api = runtime(HELD, (n, args) =>
        (broken && n === call && (element === "" || args[0] === element) ? how : null));
      const { platform, form: f } = connected(api);
      api.log.length = 0;
      platform.report(REPORT);
      assert.deepEqual(f.told.slice(1), [["answered", false, 3, "LK1;;;"]], name);
      assert.ok(api.log.some((c) => c[0] === "LMSCommit"), name);
      assert.ok(api.log.some((c) => c[1] === "cmi.core.exit"), name);
      broken = false;
      platform.report(REPORT);
      assert.deepEqual(f.told.at(-1), ["answered", true, 3, "LK1;;;"], name);
    }
  }
});

test("a platform that takes no session: the form hears of it once, nothing else is called",
     () => {
  for (const how of ["false", "error", "throw"]) {
    const api = runtime({}, (name) => (name === "LMSInitialize" ? how : null));
    const { platform, form: f, win } = connected(api);
    platform.report(REPORT);
    platform.retry();
    platform.finish();
    win.fire("pagehide");
    assert.deepEqual(f.told, [["connected", false, "", null, ""], ["failed"]], how);
    assert.deepEqual(api.log, [["LMSInitialize", ""]], how);
    assert.equal(platform.inside, true, how);
  }
});

test("the session ends once, on finish or when the window is left; nothing after it", () => {
  for (const end of ["finish", "pagehide"]) {
    const api = runtime();
    const { platform, form: f, win, at } = connected(api);
    at.now = 4500;
    if (end === "finish") platform.finish();
    else win.fire("pagehide");
    const log = api.log.slice(5);
    assert.deepEqual(log, [["LMSSetValue", "cmi.core.session_time", "t3500"],
                           ["LMSSetValue", "cmi.core.exit", "suspend"], ["LMSFinish", ""]], end);
    platform.finish();
    win.fire("pagehide");
    platform.report(REPORT);
    platform.retry();
    assert.deepEqual(api.log.slice(5), log, end);
    assert.deepEqual(f.told.slice(1), [["leaving"]], end);
  }
});

test("leaving: what the core reports once more goes before the end; a preview writes no session",
     () => {
  const api = runtime();
  let platform = null;
  ({ platform } = connected(api, { now: 1000 }, () => {
    platform.report(REPORT);
    return true;
  }));
  platform.finish();
  const names = api.log.slice(5).map((c) => c[1] || c[0]);
  assert.deepEqual(names.slice(-8), ["cmi.core.session_time", "cmi.core.exit", "LMSCommit",
                                     "cmi.interactions._count", "cmi.suspend_data",
                                     "cmi.core.session_time", "cmi.core.exit", "LMSFinish"]);
  assert.ok(names.includes("cmi.interactions.3.id"));

  const preview = runtime({ "cmi.core.lesson_mode": "browse" });
  const { platform: previewed } = connected(preview, { now: 0 }, () => false);
  previewed.finish();
  assert.deepEqual(preview.log.slice(5), [["LMSFinish", ""]]);
});

test("before the page goes, the core may report once more; the session stays open", () => {
  const api = runtime();
  const { platform, form: f } = connected(api);
  platform.retry();
  assert.deepEqual(f.told.slice(1), [["leaving"]]);
  assert.ok(!api.log.some((c) => c[0] === "LMSFinish"));
  platform.report(REPORT);
  assert.ok(api.log.some((c) => c[0] === "LMSCommit"));
});

test("without a run-time nothing is called and the form hears nothing", () => {
  const f = form();
  const win = eventWindow();
  const platform = new Platform();
  platform.connect(null, f, win);
  platform.report(REPORT);
  platform.retry();
  platform.finish();
  win.fire("pagehide");
  assert.deepEqual(f.told, []);
  assert.equal(platform.inside, false);
});
