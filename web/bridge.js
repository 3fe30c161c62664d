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

  // The window's creation with the reference picture (RGBA bytes, rows from the top).
  start(rgba, width, height) {
    this.call("lk_start", (core) => {
      this.passIn(core, rgba);
      core._lk_start(width, height);
    });
  }

  setDecimalSeparator(text) {
    this.call("lk_set_decimal_separator", (core) => {
      core._lk_set_decimal_separator(this.passIn(core, this.encoder.encode(text)));
    });
  }

  // The language of the core's texts: English or German.
  setLanguage(english) {
    this.call("lk_set_language", (core) => core._lk_set_language(english ? 1 : 0));
  }

  // What the plot area is called for screen readers.
  plotAreaName() {
    return this.call("lk_plot_area_name", (core) => core.UTF8ToString(core._lk_plot_area_name()));
  }

  // Records the choice of the catalogue entry with the given index (one past the end the core
  // refuses itself).
  select(entry) {
    const call = `lk_select(${entry})`;
    if (!Number.isInteger(entry) || entry < 0) this.fail(call, "argument");
    else this.call(call, (core) => core._lk_select(entry));
  }

  redraw() {
    this.call("lk_redraw", (core) => core._lk_redraw());
  }

  showReference() {
    this.call("lk_show_reference", (core) => core._lk_show_reference());
  }

  // What the plot shows, for screen readers: the reference alone or the chosen entry.
  describe(reference) {
    return this.call("lk_describe", (core) =>
      core.UTF8ToString(core._lk_describe(reference ? 1 : 0))) || "";
  }
}

// Starts the core. core: { factory, wasm } (the module factory and the wasm's bytes in base64);
// host: what the core calls back and how the page hears of a fault:
//   scrollPosition(bar), showZText(text), present(imageData), failed({ call, kind, detail }).
// Resolves to the bridge; rejects if the core cannot start.
export async function startCore(core, host) {
  const bridge = new Bridge(host);
  const module = await core.factory({
    wasmBinary: decodeBase64(core.wasm),
    page: {
      scrollPosition: (bar) => host.scrollPosition(bar),
      showZText: (text) => host.showZText(text),
      present: (pointer, width, height) => bridge.present(pointer, width, height),
    },
    // Before the core throws: the page learns of the abort with the core's own words.
    onAbort: (what) => bridge.fail(bridge.current, "abort", String(what)),
  });
  bridge.module = module;
  return bridge;
}
