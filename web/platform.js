// The page's connection to a learning platform that launched it in a frame and offers it a SCORM
// 1.2 run-time (the object API in a window above it or in its opener): the records come back
// from the platform at start and go to it after each change; the session ends when the page goes
// away or "Ende" closes it. What is reported is the core's (through the edition's
// reportToPlatform), and so is the judgement of what the platform answers; this only carries
// both. Without such a platform nothing here happens at all.
//
//   const platform = new Platform();
//   platform.connect(findApi(window), form, window);  // once the form stands
//   platform.report(report);                          // the core's reportToPlatform
//   platform.finish();                                // the page closes
//
// Every argument and result of the run-time is a string, "true" or "false" for success; a call
// failed where it says "false", where LMSGetLastError() is then not "0", or where it throws. After
// each report's commit the form hears what the platform answered (form.platformAnswered: whether
// every call succeeded, and the count of interactions and the suspend data read back, since a
// platform may answer "true" and lose the data); a failure outside a report it hears once for the
// call (form.platformFailed()). A session once finished is not started again: a SCORM 1.2
// run-time takes one LMSInitialize per page (some throw at a second).

// How many windows up from a window the search looks, as learning platforms nest their frames.
const MOST_STEPS_UP = 7;

// The run-time a window offers, or null: a window of another origin (or one that Chromium keeps
// apart from a page opened from disk) throws at the property, which means none there.
function apiOf(win) {
  try {
    const api = win.API;
    if (api !== null && typeof api === "object" && typeof api.LMSInitialize === "function") {
      return api;
    }
  } catch {
    // another origin: none here
  }
  return null;
}

// The window above a window, or null at the top (or where it cannot be read).
function parentOf(win) {
  try {
    const parent = win.parent;
    return parent && parent !== win ? parent : null;
  } catch {
    return null;
  }
}

// The run-time in the window or in a window above it, at most MOST_STEPS_UP steps up.
function apiAbove(win) {
  let at = win;
  for (let step = 0; at !== null && step <= MOST_STEPS_UP; ++step) {
    const api = apiOf(at);
    if (api !== null) return api;
    at = parentOf(at);
  }
  return null;
}

// The run-time that launched the page: in its own window or those above it, else in the window
// that opened it or those above that one. Null where there is none.
export function findApi(win) {
  const api = apiAbove(win);
  if (api !== null) return api;
  let opener = null;
  try {
    opener = win.opener || null;
  } catch {
    opener = null;
  }
  return opener !== null ? apiAbove(opener) : null;
}

// The run-time's count of interactions, or null where it is none.
function interactionCount(text) {
  return typeof text === "string" && /^\d+$/.test(text) ? Number(text) : null;
}

export class Platform {
  constructor(now = () => performance.now()) {
    this.now = now;
    this.api = null;
    this.form = null;
    // While the session is open: from a successful LMSInitialize to LMSFinish.
    this.open = false;
    // Once the session is ending: the last report goes, nothing after it.
    this.ending = false;
    this.begin = 0;
    // Whether a call failed in the operation under way.
    this.failing = false;
  }

  // Whether the page runs in a platform: a run-time was found, and the page may not start
  // another session in it.
  get inside() {
    return this.api !== null;
  }

  // Connects to the run-time, if there is one, and hands the form what the platform holds of the
  // last session; the session ends when the window is left.
  connect(api, form, win) {
    if (api === null) return;
    this.api = api;
    this.form = form;
    this.failing = false;
    if (!this.call("LMSInitialize", "")) {
      // The platform is there but took no session: the form hears of it as of a platform that
      // gave back nothing and then failed, so that the student is told that nothing is sent.
      form.platformConnected(false, "", null, "");
      this.tellFailure();
      return;
    }
    this.open = true;
    this.begin = this.now();
    const entry = this.read("cmi.core.entry");
    const suspendData = this.read("cmi.suspend_data");
    const count = interactionCount(this.readValue("cmi.interactions._count"));
    const mode = this.read("cmi.core.lesson_mode");
    win.addEventListener("pagehide", () => this.finish());
    form.platformConnected(entry === "resume", suspendData, count, mode);
  }

  // Sends the core's report ({ status, score, suspendData, interactions: [{ place, id, type,
  // response, result }] }), commits it and tells the form what the platform answered.
  report(report) {
    if (!this.open) return;
    this.failing = false;
    this.set("cmi.core.lesson_status", report.status);
    this.set("cmi.core.score.min", "0");
    this.set("cmi.core.score.max", "100");
    this.set("cmi.core.score.raw", String(report.score));
    this.set("cmi.suspend_data", report.suspendData);
    // Each record at its own place: written again, it replaces its interaction there.
    for (const interaction of report.interactions) {
      const prefix = `cmi.interactions.${interaction.place}.`;
      this.set(`${prefix}id`, interaction.id);
      this.set(`${prefix}type`, interaction.type);
      this.set(`${prefix}student_response`, interaction.response);
      this.set(`${prefix}result`, interaction.result);
    }
    this.setSessionEnd();
    this.call("LMSCommit", "");
    const taken = !this.failing;
    this.failing = false;
    this.form.platformAnswered(taken, interactionCount(this.readValue("cmi.interactions._count")),
                               this.readValue("cmi.suspend_data"));
  }

  // The page may be about to go: what the platform does not hold yet goes once more (the core
  // reports it), so that the question before leaving comes only where it still does not.
  retry() {
    if (this.open && !this.ending) this.form.platformLeaving();
  }

  // Ends the session: what the platform does not hold yet once more (the core reports it), its
  // time and that it may be resumed (not in a preview), LMSFinish. Once; nothing after it.
  finish() {
    if (!this.open || this.ending) return;
    this.ending = true;
    const writeSession = this.form.platformLeaving();
    this.open = false;
    this.failing = false;
    if (writeSession) this.setSessionEnd();
    this.call("LMSFinish", "");
    this.tellFailure();
  }

  // The session's time so far, and that the platform is to offer it again as "resume".
  setSessionEnd() {
    this.set("cmi.core.session_time", this.form.sessionTime(Math.max(0, this.now() - this.begin)));
    this.set("cmi.core.exit", "suspend");
  }

  set(element, value) {
    return this.call("LMSSetValue", element, value);
  }

  // A call of the run-time that answers "true" and leaves no error; a failure is noted for the
  // operation under way.
  call(name, ...args) {
    try {
      const result = String(this.api[name](...args));
      if (result === "true" && this.noError()) return true;
    } catch {
      // a run-time that throws has failed the call
    }
    this.failing = true;
    return false;
  }

  // A value the platform holds, or "" where it holds none or cannot say. A value that cannot be
  // read is no failure of the session: the page goes on as with a first one.
  read(element) {
    const value = this.readValue(element);
    return value === null ? "" : value;
  }

  // A value the platform holds, or null where it cannot say.
  readValue(element) {
    try {
      const value = this.api.LMSGetValue(element);
      if (this.noError()) return value === null || value === undefined ? "" : String(value);
    } catch {
      // as none
    }
    return null;
  }

  noError() {
    const code = String(this.api.LMSGetLastError());
    return code === "0" || code === "";
  }

  tellFailure() {
    if (!this.failing) return;
    this.failing = false;
    this.form.platformFailed();
  }
}
