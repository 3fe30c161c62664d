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

  // Copies bytes into the core's room for incoming data.
  passIn(core, bytes) {
    core.HEAPU8.set(bytes, core._lk_incoming(bytes.length));
    return bytes.length;
  }

  // Passes each file ({ name, bytes }) in as its name's UTF-8 followed by its bytes, and hands the
  // core the two lengths with `add`.
  passFiles(core, files, add) {
    for (const file of files) {
      const name = this.encoder.encode(file.name);
      const joined = new Uint8Array(name.length + file.bytes.length);
      joined.set(name, 0);
      joined.set(file.bytes, name.length);
      this.passIn(core, joined);
      add(name.length, file.bytes.length);
    }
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

  // The window's creation with the reference picture (RGBA bytes, rows from the top), the
  // language of the core's texts and the lesson's settings ({ holdBackAnswers }).
  start(rgba, width, height, english, lesson = {}) {
    this.call("lk_start", (core) => {
      // The lesson's class code first: the picture takes the room for incoming data after it.
      if (typeof lesson.classCode === "string") {
        core._lk_set_lesson_class_code(this.passIn(core, this.encoder.encode(lesson.classCode)));
      }
      this.passIn(core, rgba);
      if (core._lk_start(width, height, english ? 1 : 0, lesson.holdBackAnswers ? 1 : 0) !== 0) {
        this.fail("lk_start", "argument");
      }
    });
  }

  // The page's language changed, with the reference picture of that language (RGBA bytes, rows
  // from the top): the core draws and tells again what depends on it.
  setLanguage(rgba, width, height, english) {
    this.call("lk_set_language", (core) => {
      this.passIn(core, rgba);
      if (core._lk_set_language(english ? 1 : 0, width, height) !== 0) {
        this.fail("lk_set_language", "argument");
      }
    });
  }

  // An event of a dialog (web/dialogs_bridge.cpp): the dialog's id, the control's (none opens the
  // dialog in the language `value` names) and its value. Returns the dialog's state as its model
  // decides it, or null for a dialog or control there is none of.
  dialogEvent(dialog, control, value) {
    return this.call("lk_dialog_event", (core) => {
      const parts = [dialog, control, value].map((text) => this.encoder.encode(text));
      const joined = new Uint8Array(parts.reduce((sum, part) => sum + part.length, 0));
      joined.set(parts[0], 0);
      joined.set(parts[1], parts[0].length);
      joined.set(parts[2], parts[0].length + parts[1].length);
      const answer = core.UTF8ToString(
        core._lk_dialog_event(parts[0].length, parts[1].length, this.passIn(core, joined)));
      return answer === "" ? null : JSON.parse(answer);
    }) || null;
  }

  // The page runs in a learning platform that took the session: whether the platform resumes a
  // lesson, what it kept of it, its count of interactions (-1: unreadable) and its lesson mode.
  platformConnected(resume, suspendData, interactionCount, lessonMode) {
    this.call("lk_platform_connected", (core) => {
      const mode = this.encoder.encode(lessonMode);
      const kept = this.encoder.encode(suspendData);
      const joined = new Uint8Array(mode.length + kept.length);
      joined.set(mode, 0);
      joined.set(kept, mode.length);
      core._lk_platform_connected(resume ? 1 : 0, interactionCount, mode.length,
                                  this.passIn(core, joined));
    });
  }

  // What the platform answered to the report just made (suspendData null: unreadable).
  platformAnswered(taken, interactionCount, suspendData) {
    this.call("lk_platform_answered", (core) => {
      const readable = suspendData !== null;
      const bytes = this.passIn(core, this.encoder.encode(readable ? suspendData : ""));
      core._lk_platform_answered(taken ? 1 : 0, interactionCount, readable ? 1 : 0, bytes);
    });
  }

  platformFailed() {
    this.call("lk_platform_failed", (core) => core._lk_platform_failed());
  }

  // The page leaves the platform: true when it is to write the session's time and exit.
  platformLeaving() {
    return this.call("lk_platform_leaving", (core) => core._lk_platform_leaving()) === 1;
  }

  // The session's time as the platform writes a time span ("0000:12:05.25").
  sessionTime(milliseconds) {
    return this.call("lk_session_time",
                     (core) => core.UTF8ToString(core._lk_session_time(milliseconds))) || "";
  }

  setDecimalSeparator(text) {
    this.call("lk_set_decimal_separator", (core) => {
      core._lk_set_decimal_separator(this.passIn(core, this.encoder.encode(text)));
    });
  }

  // What the plot area is called for screen readers.
  plotAreaName() {
    return this.call("lk_plot_area_name", (core) => core.UTF8ToString(core._lk_plot_area_name()));
  }

  // A radio button chosen: -1 the reference, else the catalogue index. The core refuses an index
  // it does not have, which ends the bridge.
  choose(choice) {
    const call = `lk_choose(${choice})`;
    if (!Number.isInteger(choice)) this.fail(call, "argument");
    else this.call(call, (core) => core._lk_choose(choice));
  }

  setPosition(bar, position) {
    this.call("lk_set_position", (core) => core._lk_set_position(bar, Math.round(position)));
  }

  // A key (the core's number for it) with its modifiers (bits: 1 Shift, 2 Ctrl, 4 Alt, 8 Meta)
  // and the focused control (its place in the tab order, or -1): what the page is to do,
  // { outcome: 0 not the form's, 1 handled, 2 click, 3 focus; control; wrapped }.
  keyPressed(key, modifiers, focused) {
    const packed = this.call("lk_key_pressed",
                             (core) => core._lk_key_pressed(key, modifiers, focused)) || 0;
    return { outcome: packed & 7, control: (packed >> 3) & 31, wrapped: (packed & 256) !== 0 };
  }

  // Wheel movement over a bar (0 to 2) or the plot (-1), sideways and upright, in eighths of a
  // degree (see wheelEighths in form.js), with the modifiers as for keys: whether the form took
  // it.
  wheelTurned(bar, sideways, upright, modifiers) {
    return this.call("lk_wheel_turned",
                     (core) => core._lk_wheel_turned(bar, sideways, upright, modifiers)) === 1;
  }

  hold(held) {
    this.call("lk_hold", (core) => core._lk_hold(held ? 1 : 0));
  }

  // A pointer on the plot: id, phase (0 down, 1 move, 2 up, 3 cancel), plot pixels, kind (0
  // mouse, 1 finger, 2 pen), mouse button (0 none, 1 left, 2 right, 3 middle, 4 another):
  // whether the form took it.
  pointer(id, phase, x, y, kind, button) {
    return this.call("lk_pointer", (core) => core._lk_pointer(id, phase, x, y, kind, button)) === 1;
  }

  // The cursor over the plot: 0 none of its own, 1 a hand that can grab, 2 one that holds.
  cursor() {
    return this.call("lk_cursor", (core) => core._lk_cursor()) || 0;
  }

  // "Info" 1, "Daten" 2, "Auswertung" 3.
  openPage(page) {
    this.call("lk_open_page", (core) => core._lk_open_page(page));
  }

  leavePage() {
    this.call("lk_leave_page", (core) => core._lk_leave_page());
  }

  end() {
    this.call("lk_end", (core) => core._lk_end());
  }

  // ---- The lab ------------------------------------------------------------------------------------

  record() {
    this.call("lk_record", (core) => core._lk_record());
  }

  save() {
    this.call("lk_save", (core) => core._lk_save());
  }

  // The student's name as typed, and as the core keeps it.
  setStudentName(text) {
    this.call("lk_set_student_name", (core) => {
      core._lk_set_student_name(this.passIn(core, this.encoder.encode(text)));
    });
  }

  studentName() {
    return this.call("lk_student_name", (core) => core.UTF8ToString(core._lk_student_name())) || "";
  }

  // The name of the printed page (the printer's file), and the line of the student's name under
  // its title ("" without a name).
  documentFileName() {
    return this.call("lk_document_file_name",
                     (core) => core.UTF8ToString(core._lk_document_file_name())) || "";
  }

  // The diagram as its shapes (see lk_diagram_shapes in main.cpp).
  diagramShapes() {
    const json = this.call("lk_diagram_shapes", (core) => core.UTF8ToString(core._lk_diagram_shapes()));
    return json ? JSON.parse(json) : [];
  }

  // Whether a lesson that holds the answers back (or not) offers the teacher's guide.
  offersGuide(holdBack) {
    return this.call("lk_offers_guide", (core) => core._lk_offers_guide(holdBack ? 1 : 0)) === 1;
  }

  // The data page's picture with the redshifts from spectra as PNG bytes, or null while the
  // lesson holds them back (the core alone carries it).
  dataPicture(english) {
    return this.call("lk_data_picture", (core) => {
      const pointer = core._lk_data_picture(english ? 1 : 0);
      return pointer === 0 ? null
        : core.HEAPU8.slice(pointer, pointer + core._lk_data_picture_size(english ? 1 : 0));
    }) || null;
  }

  printedName() {
    return this.call("lk_printed_name", (core) => core.UTF8ToString(core._lk_printed_name())) || "";
  }

  // ---- The teacher's key -------------------------------------------------------------------------

  // A new teacher's key from 12 random bytes: { key, code }, or null once the bridge has ended.
  newKey(randomBytes) {
    const json = this.call("lk_new_key", (core) => {
      this.passIn(core, randomBytes);
      return core.UTF8ToString(core._lk_new_key());
    });
    return json ? JSON.parse(json) : null;
  }

  // What a typed key opens: { table: null or { key, code, caption, rows }, message }.
  answerTable(typed) {
    const json = this.call("lk_answer_table", (core) =>
      core.UTF8ToString(core._lk_answer_table(this.passIn(core, this.encoder.encode(typed)))));
    return json ? JSON.parse(json) : { table: null, message: "" };
  }

  // The answer table of a typed key as a file's text ("" for what is no key).
  answerCsv(typed) {
    return this.call("lk_answer_csv", (core) =>
      core.UTF8ToString(core._lk_answer_csv(this.passIn(core, this.encoder.encode(typed))))) || "";
  }

  // Whether the page may go without losing records; undefined once the bridge has ended.
  mayClose() {
    const may = this.call("lk_may_close", (core) => core._lk_may_close());
    return may === undefined ? undefined : may === 1;
  }

  maxFileBytes() {
    return this.call("lk_max_file_bytes", (core) => core._lk_max_file_bytes());
  }

  // Files for "Öffnen…", each { name, bytes }: all are opened or none. The message why none
  // was, or "".
  openFiles(files) {
    return this.call("lk_open_files", (core) => {
      this.passFiles(core, files, (nameBytes, fileBytes) => core._lk_add_file(nameBytes, fileBytes));
      return core.UTF8ToString(core._lk_open_files());
    }) || "";
  }

  // The class overview: files added (each { name, bytes }; the messages for those that are no
  // table, or ""), a file taken out, the key, its content and its CSV.
  overviewOpen(files) {
    return this.call("lk_overview_open", (core) => {
      this.passFiles(core, files,
                     (nameBytes, fileBytes) => core._lk_overview_add_file(nameBytes, fileBytes));
      return core.UTF8ToString(core._lk_overview_open());
    }) || "";
  }

  overviewRemove(position) {
    this.call("lk_overview_remove", (core) => core._lk_overview_remove(position));
  }

  overviewSetKey(text) {
    this.call("lk_overview_set_key",
              (core) => core._lk_overview_set_key(this.passIn(core, this.encoder.encode(text))));
  }

  overviewContent() {
    const json = this.call("lk_overview_content",
                           (core) => core.UTF8ToString(core._lk_overview_content()));
    return json === undefined ? null : JSON.parse(json);
  }

  // The CSV's bytes as they are, its byte-order mark too (a text decoder would drop it).
  overviewCsv() {
    return this.call("lk_overview_csv", (core) => {
      const start = core._lk_overview_csv();
      return core.HEAPU8.slice(start, core.HEAPU8.indexOf(0, start));
    }) || new Uint8Array(0);
  }

  // The message that a file could not be read (kind 0) or saved (1, with the reason).
  fileMessage(kind, name, reason) {
    return this.call("lk_file_message", (core) => {
      const n = this.encoder.encode(name);
      const r = this.encoder.encode(reason);
      const joined = new Uint8Array(n.length + r.length);
      joined.set(n, 0);
      joined.set(r, n.length);
      this.passIn(core, joined);
      return core.UTF8ToString(core._lk_file_message(kind, n.length, r.length));
    }) || "";
  }

  settleExpired() {
    this.call("lk_settle_expired", (core) => core._lk_settle_expired());
  }

  // The tab stop after or before the control with the given place in the tab order (-1: none),
  // or -1.
  nextTabStop(from, forward) {
    const next = this.call("lk_next_tab_stop", (core) => core._lk_next_tab_stop(from, forward ? 1 : 0));
    return next === undefined ? -1 : next;
  }

  // The range of a bar: { minimum, maximum, start }.
  range(bar) {
    return this.call("lk_range", (core) => ({ minimum: core._lk_range(bar, 0),
                                              maximum: core._lk_range(bar, 1),
                                              start: core._lk_range(bar, 2) }));
  }

  position(bar) {
    return this.call("lk_position", (core) => core._lk_position(bar));
  }

  choice() {
    return this.call("lk_choice", (core) => core._lk_choice());
  }

  // 0 no page, 1 "Info", 2 "Daten", 3 "Auswertung".
  page() {
    return this.call("lk_page", (core) => core._lk_page());
  }

  // What the plot shows, for screen readers.
  describe() {
    return this.call("lk_describe", (core) => core.UTF8ToString(core._lk_describe())) || "";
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
      enableScrollBar: (bar, enabled) => host.view.enableScrollBar(bar, enabled),
      showScrollPosition: (bar, position) => host.view.showScrollPosition(bar, position),
      showReferenceCaption: (visible) => host.view.showReferenceCaption(visible),
      showPage: (page) => host.view.showPage(page),
      returnFocus: (from, to) => host.view.returnFocus(from, to),
      processPendingMessages: () => {},
      showZText: (text) => host.showZText(text),
      present: (pointer, width, height) => bridge.present(pointer, width, height),
      startSettleTimer: (milliseconds) => host.view.startSettleTimer(milliseconds),
      announcePlot: () => host.view.announcePlot(),
      close: () => host.view.close(),
      enableControl: (control, enabled) => host.view.enableControl(control, enabled),
      // The evaluation's texts as the core wrote them, a copy of its diagram, whether the values
      // from spectra are shown, and the data page's words.
      showLab: (status, content, pointer, width, height, answersShown, dataText) =>
        host.view.showLab(status, JSON.parse(content),
          new ImageData(new Uint8ClampedArray(
            bridge.module.HEAPU8.buffer.slice(pointer, pointer + width * height * 4)), width,
          height), answersShown, dataText),
      askToSave: () => host.view.askToSave(),
      showTask: (step, task, chosen) => host.view.showTask(step, task, chosen),
      showClassCode: (code, fixed) => host.view.showClassCode(code, fixed),
      saveFile: (bytes, name) => host.view.saveFile(bytes, name) === true,
      showStatus: (text) => host.view.showStatus(text),
      reportToPlatform: (report) => host.view.reportToPlatform(JSON.parse(report)),
      // The core's reason is for developers; the page says in its own words what happened.
      refuse: () => bridge.fail(bridge.current, "argument"),
    },
    // Before the core throws: the page learns of the abort with the core's own words.
    onAbort: (what) => bridge.fail(bridge.current, "abort", String(what)),
  });
  bridge.module = module;
  return bridge;
}
