// Everything that talks to the core compiled to WebAssembly: its start from the bytes embedded in
// the page (nothing is fetched), the texts and pictures passed into its memory, the calls into it
// and its calls back into the page. A fault of the core (an abort, a C++ exception, a bad
// argument) ends the bridge: no call reaches the core after it, and the page is told once.

// The bytes of a base64 text.
export function decodeBase64(text) {
  const binary = atob(text);
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
  return bytes;
}

class Bridge {
  constructor(host) {
    this.host = host;
    this.module = null;
    this.failed = false;
    // The call into the core under way, for an abort from inside it.
    this.current = "start";
    this.encoder = new TextEncoder();
    // A view of the core's last picture as the canvas takes it.
    this.shown = null;
    // The cursor over the plot as the core answered the last pointer.
    this.pointerCursor = 0;
  }

  // Ends the bridge for good and tells the page what went wrong: the call, the kind of fault
  // ("abort", "exception", "argument" or "error" of the page's own) and the words that came
  // with it, if any.
  fail(call, kind, detail = "") {
    if (this.failed) return;
    this.failed = true;
    this.host.failed({ call, kind, detail });
  }

  // Runs a call into the core unless the bridge has ended; a fault ends it.
  call(name, body) {
    if (this.failed) return undefined;
    this.current = name;
    try {
      return body(this.module);
    } catch (error) {
      // An abort or a trap throws a RuntimeError; a C++ exception arrives as a bare number.
      if (error instanceof WebAssembly.RuntimeError) this.fail(name, "abort", error.message);
      else if (error instanceof Error) this.fail(name, "error", error.message);
      else this.fail(name, "exception");
      return undefined;
    }
  }

  // One request to the core: { call, ...args } as JSON, followed by `bytes` (a Uint8Array) that
  // it passes, if any; the core's answer, parsed (null for nothing, undefined once the bridge
  // has ended). `label` names the call in the message of a fault.
  request(call, args = {}, bytes = null, label = `lk_${call}`) {
    return this.call(label, (core) => {
      const json = this.encoder.encode(JSON.stringify({ call, ...args }));
      const room = core._lk_incoming(json.length + (bytes === null ? 0 : bytes.length));
      core.HEAPU8.set(json, room);
      if (bytes !== null) core.HEAPU8.set(bytes, room + json.length);
      return JSON.parse(core.UTF8ToString(core._lk_call(json.length)));
    });
  }

  // Files ({ name, bytes }) as a request passes them: their names and sizes, and their bytes one
  // after the other.
  static files(files) {
    const joined = new Uint8Array(files.reduce((sum, file) => sum + file.bytes.length, 0));
    let at = 0;
    for (const file of files) {
      joined.set(file.bytes, at);
      at += file.bytes.length;
    }
    return [{ files: files.map((file) => ({ name: file.name, size: file.bytes.length })) }, joined];
  }

  // A copy of `size` bytes of the core's memory where `pointer` points.
  bytesAt(pointer, size) {
    return this.module.HEAPU8.slice(pointer, pointer + size);
  }

  // A message of the core (see PageTell in main.cpp) for the view: what it answers, as a number.
  tell(text) {
    const { call, ...message } = JSON.parse(text);
    const view = this.host.view;
    switch (call) {
      case "enableScrollBar": view.enableScrollBar(message.bar, message.enabled); break;
      case "showReferenceCaption": view.showReferenceCaption(message.visible); break;
      case "showPage": view.showPage(message.page); break;
      case "returnFocus": view.returnFocus(message.from, message.to); break;
      case "announcePlot": view.announcePlot(); break;
      case "close": view.close(); break;
      case "enableControl": view.enableControl(message.control, message.enabled); break;
      // The evaluation's texts as the core wrote them, a copy of its diagram, whether the values
      // from spectra are shown, and the data page's words.
      case "showLab": {
        const { pointer, width, height } = message;
        view.showLab(message.status, message.content,
                     new ImageData(new Uint8ClampedArray(
                       this.module.HEAPU8.buffer.slice(pointer, pointer + width * height * 4)),
                     width, height), message.answersShown, message.dataText);
        break;
      }
      case "askToSave": view.askToSave(); break;
      case "showTask": view.showTask(message.step, message.task, message.chosen); break;
      case "showClassCode": view.showClassCode(message.code, message.fixed); break;
      case "saveFile":
        return view.saveFile(this.bytesAt(message.pointer, message.size), message.name) === true
          ? 1 : 0;
      case "showStatus": view.showStatus(message.text); break;
      case "reportToPlatform": view.reportToPlatform(message.report); break;
      // The core's reason is for developers; the page says in its own words what happened.
      case "refuse": this.fail(this.current, "argument"); break;
      default: this.fail(this.current, "error", `no such message ${call}`);
    }
    return 0;
  }

  present(pointer, width, height) {
    // A view of the core's picture, made again only when the picture moves in memory.
    const buffer = this.module.HEAPU8.buffer;
    const s = this.shown;
    if (s === null || s.pointer !== pointer || s.buffer !== buffer ||
        s.image.width !== width || s.image.height !== height) {
      const bytes = new Uint8ClampedArray(buffer, pointer, width * height * 4);
      this.shown = { pointer, buffer, image: new ImageData(bytes, width, height) };
    }
    this.host.present(this.shown.image);
  }

  // ---- The calls into the core ------------------------------------------------------------------
  // Each is a request through `request`, but for the three that a drag, a scroll and a pointer on
  // the plot make at every step: those are direct calls with numbers, which keep the drag as fast
  // as the core's redraw lets it be.

  // The window's creation with the reference picture (RGBA bytes, rows from the top), the
  // language of the core's texts and the lesson's settings ({ holdBackAnswers, classCode }).
  start(rgba, width, height, english, lesson = {}) {
    const args = { width, height, english: english === true, holdBack: lesson.holdBackAnswers === true };
    if (typeof lesson.classCode === "string") args.classCode = lesson.classCode;
    if (this.request("start", args, rgba) === false) this.fail("lk_start", "argument");
  }

  // The page's language changed, with the reference picture of that language (RGBA bytes, rows
  // from the top): the core draws and tells again what depends on it.
  setLanguage(rgba, width, height, english) {
    if (this.request("setLanguage", { english: english === true, width, height }, rgba) === false) {
      this.fail("lk_set_language", "argument");
    }
  }

  // An event of a dialog (web/dialogs_bridge.cpp): the dialog's id, the control's (none opens the
  // dialog in the language `value` names) and its value. Returns the dialog's state as its model
  // decides it, or null for a dialog or control there is none of.
  dialogEvent(dialog, control, value) {
    return this.request("dialogEvent", { dialog, control, value }, null, "lk_dialog_event") ||
      null;
  }

  // The page runs in a learning platform that took the session: whether the platform resumes a
  // lesson, what it kept of it, its count of interactions (-1: unreadable) and its lesson mode.
  platformConnected(resume, suspendData, interactionCount, lessonMode) {
    this.request("platformConnected", { resume, suspendData, interactionCount, lessonMode }, null,
                 "lk_platform_connected");
  }

  // What the platform answered to the report just made (suspendData null: unreadable).
  platformAnswered(taken, interactionCount, suspendData) {
    this.request("platformAnswered", { taken, interactionCount, suspendData }, null,
                 "lk_platform_answered");
  }

  platformFailed() {
    this.request("platformFailed", {}, null, "lk_platform_failed");
  }

  // The page leaves the platform: true when it is to write the session's time and exit.
  platformLeaving() {
    return this.request("platformLeaving", {}, null, "lk_platform_leaving") === true;
  }

  // The session's time as the platform writes a time span ("0000:12:05.25").
  sessionTime(milliseconds) {
    return this.request("sessionTime", { milliseconds: Math.round(milliseconds) }, null,
                        "lk_session_time") || "";
  }

  setDecimalSeparator(text) {
    this.request("setDecimalSeparator", { text }, null, "lk_set_decimal_separator");
  }

  // What the plot area is called for screen readers.
  plotAreaName() {
    return this.request("plotAreaName", {}, null, "lk_plot_area_name");
  }

  // A radio button chosen: -1 the reference, else the catalogue index. The core refuses an index
  // it does not have, which ends the bridge.
  choose(choice) {
    const call = `lk_choose(${choice})`;
    if (!Number.isInteger(choice)) this.fail(call, "argument");
    else this.request("choose", { choice }, null, call);
  }

  setPosition(bar, position) {
    this.call("lk_set_position", (core) => core._lk_set_position(bar, Math.round(position), 0));
  }

  // An arrow or the trough of a bar: a step from where the bar stands.
  step(bar, delta) {
    this.call("lk_set_position", (core) => core._lk_set_position(bar, delta, 1));
  }

  // A key (the core's number for it) with its modifiers (bits: 1 Shift, 2 Ctrl, 4 Alt, 8 Meta)
  // and the focused control (its place in the tab order, or -1): what the page is to do,
  // { outcome: 0 not the form's, 1 handled, 2 click, 3 focus; control; wrapped }.
  keyPressed(key, modifiers, focused) {
    return this.request("keyPressed", { key, modifiers, focused }, null, "lk_key_pressed") ||
      { outcome: 0, control: 0, wrapped: false };
  }

  // Wheel movement over a bar (0 to 2) or the plot (-1), sideways and upright, in eighths of a
  // degree (see wheelEighths in form.js), with the modifiers as for keys: whether the form took
  // it.
  wheelTurned(bar, sideways, upright, modifiers) {
    return this.call("lk_wheel_turned",
                     (core) => core._lk_wheel_turned(bar, sideways, upright, modifiers)) === 1;
  }

  hold(held) {
    this.request("hold", { held }, null, "lk_hold");
  }

  // A pointer on the plot: id, phase (0 down, 1 move, 2 up, 3 cancel), plot pixels, kind (0
  // mouse, 1 finger, 2 pen), mouse button (0 none, 1 left, 2 right, 3 middle, 4 another):
  // whether the form took it. The core answers the cursor after it too.
  pointer(id, phase, x, y, kind, button) {
    const answer = this.call("lk_pointer", (core) => core._lk_pointer(id, phase, x, y, kind, button));
    this.pointerCursor = answer === undefined ? 0 : answer >> 1;
    return answer !== undefined && (answer & 1) === 1;
  }

  // The cursor over the plot: 0 none of its own, 1 a hand that can grab, 2 one that holds; as
  // the last pointer left it, or as the core has it now.
  cursor() {
    if (this.current === "lk_pointer") return this.pointerCursor;
    const state = this.state();
    return state ? state.cursor : 0;
  }

  // "Info" 1, "Daten" 2, "Auswertung" 3.
  openPage(page) {
    this.request("openPage", { page }, null, "lk_open_page");
  }

  leavePage() {
    this.request("leavePage", {}, null, "lk_leave_page");
  }

  end() {
    this.request("end");
  }

  // ---- The lab ------------------------------------------------------------------------------------

  record() {
    this.request("record");
  }

  save() {
    this.request("save");
  }

  // The student's name as typed, and as the core keeps it.
  setStudentName(text) {
    this.request("setStudentName", { text }, null, "lk_set_student_name");
  }

  studentName() {
    const state = this.state();
    return state ? state.studentName : "";
  }

  // The name of the printed page (the printer's file), and the line of the student's name under
  // its title ("" without a name).
  documentFileName() {
    const printed = this.request("printed", {}, null, "lk_document_file_name");
    return printed ? printed.documentName : "";
  }

  // The diagram as its shapes (see DiagramShapes in main.cpp), the curve's points in pixels.
  diagramShapes() {
    const shapes = this.request("diagramShapes", {}, null, "lk_diagram_shapes") || [];
    for (const shape of shapes) shape[8] = shape[8].map((thousandths) => thousandths / 1000);
    return shapes;
  }

  // Whether a lesson that holds the answers back (or not) offers the teacher's guide.
  offersGuide(holdBack) {
    return this.request("offersGuide", { holdBack: holdBack === true }, null,
                        "lk_offers_guide") === true;
  }

  // The data page's picture with the redshifts from spectra as PNG bytes, or null while the
  // lesson holds them back (the core alone carries it).
  dataPicture(english) {
    const where = this.request("dataPicture", { english: english === true }, null,
                               "lk_data_picture");
    return where ? this.bytesAt(where.pointer, where.size) : null;
  }

  printedName() {
    const printed = this.request("printed", {}, null, "lk_printed_name");
    return printed ? printed.nameLine : "";
  }

  // ---- The teacher's key -------------------------------------------------------------------------

  // A new teacher's key from 12 random bytes: { key, code }, or null once the bridge has ended.
  newKey(randomBytes) {
    return this.request("newKey", {}, randomBytes, "lk_new_key") || null;
  }

  // What a typed key opens: { table: null or { key, code, caption, rows }, message }.
  answerTable(typed) {
    return this.request("answerTable", { text: typed }, null, "lk_answer_table") ||
      { table: null, message: "" };
  }

  // The answer table of a typed key as a file's text ("" for what is no key).
  answerCsv(typed) {
    return this.request("answerCsv", { text: typed }, null, "lk_answer_csv") || "";
  }

  // Whether the page may go without losing records; undefined once the bridge has ended.
  mayClose() {
    const may = this.request("mayClose", {}, null, "lk_may_close");
    return may === undefined ? undefined : may === true;
  }

  maxFileBytes() {
    return this.request("maxFileBytes", {}, null, "lk_max_file_bytes");
  }

  // Files for "Öffnen…", each { name, bytes }: all are opened or none. The message why none
  // was, or "".
  openFiles(files) {
    const [args, bytes] = Bridge.files(files);
    return this.request("openFiles", args, bytes, "lk_open_files") || "";
  }

  // The class overview: files added (each { name, bytes }; the messages for those that are no
  // table, or ""), a file taken out, the key, its content and its CSV.
  overviewOpen(files) {
    const [args, bytes] = Bridge.files(files);
    return this.request("overviewOpen", args, bytes, "lk_overview_open") || "";
  }

  overviewRemove(position) {
    this.request("overviewRemove", { position }, null, "lk_overview_remove");
  }

  overviewSetKey(text) {
    this.request("overviewSetKey", { text }, null, "lk_overview_set_key");
  }

  overviewContent() {
    const content = this.request("overviewContent", {}, null, "lk_overview_content");
    return content === undefined ? null : content;
  }

  // The CSV's bytes as they are, its byte-order mark too.
  overviewCsv() {
    const text = this.request("overviewCsv", {}, null, "lk_overview_csv");
    return typeof text === "string" ? this.encoder.encode(text) : new Uint8Array(0);
  }

  // The message that a file could not be read (kind 0) or saved (1, with the reason).
  fileMessage(kind, name, reason) {
    return this.request("fileMessage", { kind, name, reason }, null, "lk_file_message") || "";
  }

  settleExpired() {
    this.request("settleExpired", {}, null, "lk_settle_expired");
  }

  // The tab stop after or before the control with the given place in the tab order (-1: none),
  // or -1.
  nextTabStop(from, forward) {
    const next = this.request("nextTabStop", { from, forward: forward === true }, null,
                              "lk_next_tab_stop");
    return typeof next === "number" ? next : -1;
  }

  // The range of a bar: { minimum, maximum, start }.
  range(bar) {
    return this.request("range", { bar }, null, "lk_range");
  }

  // What the window shows: { choice, page, positions, cursor, studentName }.
  state() {
    return this.request("state");
  }

  position(bar) {
    const state = this.state();
    return state ? state.positions[bar] : undefined;
  }

  choice() {
    const state = this.state();
    return state ? state.choice : undefined;
  }

  // 0 no page, 1 "Info", 2 "Daten", 3 "Auswertung".
  page() {
    const state = this.state();
    return state ? state.page : undefined;
  }

  // What the plot shows, for screen readers.
  describe() {
    return this.request("describe", {}, null, "lk_describe") || "";
  }
}

// The bytes of a part that the page holds compressed (raw deflate, in base64; web/assemble.mjs).
export async function unpackedBytes(base64) {
  const stream = new Blob([decodeBase64(base64)]).stream()
    .pipeThrough(new DecompressionStream("deflate-raw"));
  return new Uint8Array(await new Response(stream).arrayBuffer());
}

// Starts the core. core: { factory, wasm } (the module factory and the wasm's bytes, packed as
// unpackedBytes reads them);
// host: what the core calls back and how the page hears of a fault:
//   showZText(text), present(imageData), failed({ call, kind, detail }), and view: the form's
//   part of the page, which shows the core's changes of state (see form.js), set on the host
//   before the core first calls it.
// Resolves to the bridge; rejects if the core cannot start.
export async function startCore(core, host) {
  const bridge = new Bridge(host);
  const module = await core.factory({
    wasmBinary: await unpackedBytes(core.wasm),
    page: {
      showScrollPosition: (bar, position) => host.view.showScrollPosition(bar, position),
      showZText: (text) => host.showZText(text),
      present: (pointer, width, height) => bridge.present(pointer, width, height),
      startSettleTimer: (milliseconds) => host.view.startSettleTimer(milliseconds),
      tell: (message) => bridge.tell(message),
    },
    // Before the core throws: the page learns of the abort with the core's own words.
    onAbort: (what) => bridge.fail(bridge.current, "abort", String(what)),
  });
  bridge.module = module;
  return bridge;
}
