// The page's connection to a learning platform that launched it in a frame and offers it a SCORM
// 1.2 run-time (the object API in a window above it or in its opener): the records come back
// from the platform at start and go to it after each change; the session ends when the page goes
// away or "Ende" closes it. What is reported is the core's (through the edition's
// reportToPlatform); this only carries it. Without such a platform nothing here happens at all.
//
//   const platform = new Platform();
//   platform.connect(findApi(window), form, window);  // once the form stands
//   platform.report(report);                          // the core's reportToPlatform
//   platform.finish();                                // the page closes
//
// Every argument and result of the run-time is a string, "true" or "false" for success; a call
// failed where it says "false", where LMSGetLastError() is then not "0", or where it throws. The
// form hears of a failure once for each call that failed it (form.platformFailed()) and goes on.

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

// The next interaction's index from the run-time's count of them (0 if none or unreadable).
function interactionCount(text) {
  return /^\d+$/.test(text) ? Number(text) : 0;
}

export class Platform {
  constructor(now = () => performance.now()) {
    this.now = now;
    this.api = null;
    this.form = null;
    // While the session is open: from a successful LMSInitialize to LMSFinish.
    this.open = false;
    this.begin = 0;
    this.nextInteraction = 0;
    // Whether a call failed in the operation under way.
    this.failing = false;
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
      form.platformConnected(false, "");
      this.tellFailure();
      return;
    }
    this.open = true;
    this.begin = this.now();
    const entry = this.read("cmi.core.entry");
    const suspendData = this.read("cmi.suspend_data");
    this.nextInteraction = interactionCount(this.read("cmi.interactions._count"));
    win.addEventListener("pagehide", () => this.finish());
    form.platformConnected(entry === "resume", suspendData);
  }

  // Sends the core's report ({ status, score, suspendData, interaction }) and commits it.
  report(report) {
    if (!this.open) return;
    this.failing = false;
    this.set("cmi.core.lesson_status", report.status);
    if (report.score !== null) {
      this.set("cmi.core.score.min", "0");
      this.set("cmi.core.score.max", "100");
      this.set("cmi.core.score.raw", String(report.score));
    }
    this.set("cmi.suspend_data", report.suspendData);
    const interaction = report.interaction;
    if (interaction !== null) {
      const prefix = `cmi.interactions.${this.nextInteraction}.`;
      const fields = [["id", interaction.id], ["type", interaction.type],
                      ["student_response", interaction.response]];
      if (interaction.result !== "") fields.push(["result", interaction.result]);
      let taken = true;
      for (const [name, value] of fields) taken = this.set(prefix + name, value) && taken;
      // A place the platform did not take is used again by the next one.
      if (taken) this.nextInteraction += 1;
    }
    this.setSessionEnd();
    this.call("LMSCommit", "");
    this.tellFailure();
  }

  // Ends the session: its time, that it may be resumed, LMSFinish. Once; nothing after it.
  finish() {
    if (!this.open) return;
    this.open = false;
    this.failing = false;
    this.setSessionEnd();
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
    try {
      const value = this.api.LMSGetValue(element);
      if (this.noError()) return value === null || value === undefined ? "" : String(value);
    } catch {
      // as none
    }
    return "";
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
