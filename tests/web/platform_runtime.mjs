// A SCORM 1.2 run-time that behaves as the player of a real Moodle (5.0) was measured to behave
// where that differs from a run-time that keeps everything in the page, for the page's tests in a
// platform's page. It wraps npm scorm-again's Scorm12API (loaded before this script), which keeps
// the page's side and checks every value as the standard does; around it, this keeps what the
// platform's server holds apart from what the page's run-time holds:
//  - LMSCommit and LMSFinish send the values set since the last commit to the server. During an
//    `outage` they are lost and the call still answers "true" (Moodle falls back to sendBeacon and
//    reports success whatever happens); a later commit does not send them again.
//  - The next entry starts from what the server holds (`server()` of one page, given to the next
//    as `held`): cmi.core.entry "resume" after exit "suspend", the lesson status, the suspend data
//    and the interactions. cmi.interactions._count is how many interactions the run-time holds
//    (after a loss fewer than the highest index + 1), and an interaction may be written at any
//    index up to that count, replacing the one there. Interactions are kept here for that
//    (scorm-again takes them only in order from 0); they are write-only, as in the standard.
//  - `strict` makes the run-time read cmi.interactions._count and cmi.suspend_data from what the
//    server holds, so that a loss shows at once (Moodle's own player answers from the page).
//  - LMSInitialize after LMSFinish throws a TypeError, and every later call throws.
//  - cmi.core.lesson_mode is the launch's `mode` ("browse" is Moodle's preview); whatever the SCO
//    sends in it still makes an attempt (`server().attempt`).
//
// The function runs in the platform's page, which gets its source (scorm.test.mjs):
//   const platform = platformRuntime(held, { mode: "normal", strict: false });
//   window.API = platform.api;  platform.outage = true;  platform.server()
/* global Scorm12API */
export function platformRuntime(held = {}, { mode = "normal", strict = false } = {}) {
  const values = { ...(held.values || {}) };
  let attempt = held.attempt === true;
  const runtime = new Scorm12API({ autocommit: false, lmsCommitUrl: false, logLevel: 5 });
  const started = Object.keys(values).length > 0;
  const core = { lesson_mode: mode,
                 entry: values["cmi.core.exit"] === "suspend" ? "resume" : started ? "" : "ab-initio" };
  if (values["cmi.core.lesson_status"]) core.lesson_status = values["cmi.core.lesson_status"];
  runtime.loadFromJSON({ core, suspend_data: values["cmi.suspend_data"] || "" });

  // The interactions as the page's run-time holds them: index -> { element: value }.
  const interactions = new Map();
  const interactionOf = (index) => {
    if (!interactions.has(index)) interactions.set(index, {});
    return interactions.get(index);
  };
  const INTERACTION = /^cmi\.interactions\.(\d+)\.(id|type|student_response|result|time|weighting|latency)$/;
  for (const [element, value] of Object.entries(values)) {
    const match = INTERACTION.exec(element);
    if (match) interactionOf(Number(match[1]))[match[2]] = value;
  }
  const RESULTS = /^(correct|wrong|unanticipated|neutral|-?\d+(\.\d+)?)$/;
  const TYPES = /^(true-false|choice|fill-in|matching|performance|sequencing|likert|numeric)$/;

  const state = { outage: false, pending: {}, finished: false, broken: false, error: null };
  // The values set since the last commit go to the server, or are lost in an outage.
  const send = () => {
    if (!state.outage) {
      Object.assign(values, state.pending);
      if (Object.keys(state.pending).length > 0 && mode !== "normal") attempt = true;
    }
    state.pending = {};
  };
  const living = () => {
    if (state.broken) throw new TypeError("Cannot read properties of null (reading 'cmi')");
  };
  const fromServer = (element) => {
    if (element === "cmi.interactions._count") {
      return String(new Set(Object.keys(values).map((e) => INTERACTION.exec(e)?.[1])
        .filter((i) => i !== undefined)).size);
    }
    return values[element] ?? "";
  };
  // An interaction's element set here: the answer and the error code, as scorm-again's would be.
  const setInteraction = (element, value) => {
    const match = INTERACTION.exec(element);
    if (!runtime.isInitialized()) return ["false", "301"];
    if (!match) return ["false", "201"];
    const index = Number(match[1]);
    if (index > interactions.size) return ["false", "201"];
    if (match[2] === "result" && !RESULTS.test(value)) return ["false", "405"];
    if (match[2] === "type" && !TYPES.test(value)) return ["false", "405"];
    interactionOf(index)[match[2]] = String(value);
    state.pending[element] = String(value);
    return ["true", "0"];
  };

  const api = {
    LMSInitialize(arg) {
      if (state.finished) {
        state.broken = true;
        throw new TypeError("Cannot read properties of null (reading 'cmi')");
      }
      state.error = null;
      return runtime.LMSInitialize(arg);
    },
    LMSFinish(arg) {
      living();
      state.error = null;
      send();
      const result = runtime.LMSFinish(arg);
      if (result === "true") state.finished = true;
      return result;
    },
    LMSCommit(arg) {
      living();
      state.error = null;
      const result = runtime.LMSCommit(arg);
      if (result === "true") send();
      return result;
    },
    LMSGetValue(element) {
      living();
      state.error = null;
      if (element === "cmi.interactions._count") {
        if (!runtime.isInitialized()) {
          state.error = "301";
          return "";
        }
        return strict ? fromServer(element) : String(interactions.size);
      }
      if (element.startsWith("cmi.interactions.")) {
        state.error = "404";
        return "";
      }
      const value = runtime.LMSGetValue(element);
      return strict && element === "cmi.suspend_data" && runtime.isInitialized()
        ? fromServer(element) : value;
    },
    LMSSetValue(element, value) {
      living();
      if (element.startsWith("cmi.interactions.")) {
        const [result, error] = setInteraction(element, value);
        state.error = error;
        return result;
      }
      state.error = null;
      const result = runtime.LMSSetValue(element, value);
      if (result === "true") state.pending[element] = String(value);
      return result;
    },
    LMSGetLastError() {
      living();
      return state.error ?? runtime.LMSGetLastError();
    },
    LMSGetErrorString(code) {
      living();
      return runtime.LMSGetErrorString(code);
    },
    LMSGetDiagnostic(code) {
      living();
      return runtime.LMSGetDiagnostic(code);
    },
  };

  return {
    api,
    get outage() { return state.outage; },
    set outage(on) { state.outage = on === true; },
    // What the server holds, for the next entry; its interactions by index.
    server: () => ({ values: { ...values }, attempt }),
    interactions: () => {
      const byIndex = {};
      for (const [element, value] of Object.entries(values)) {
        const match = INTERACTION.exec(element);
        if (match) (byIndex[match[1]] ||= {})[match[2]] = value;
      }
      return byIndex;
    },
  };
}
