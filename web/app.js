// The window of Lichtkurven as a web page: the form's controls, their handlers and the scaling.
// The plot itself comes from the core (LichtkurvenCore, compiled from the same sources as the
// desktop program): the page hands it the scroll positions and shows what it presents.
(function () {
  "use strict";

  var DESIGN_WIDTH = 1017;
  var DESIGN_HEIGHT = 689;
  // The screen-reader text of the plot follows once the plot has stayed unchanged this long.
  var SETTLE_MILLISECONDS = 250;

  function $(id) { return document.getElementById(id); }

  // ---- Language -----------------------------------------------------------------------------------

  // German, the program's own, or English: as ?lang=de|en asks, else the first of the browser's
  // languages that the program speaks, else German.
  function chooseLanguage() {
    var asked = /[?&]lang=(de|en)(?:&|$)/.exec(location.search);
    if (asked) return asked[1];
    var languages = navigator.languages && navigator.languages.length ? navigator.languages
                                                                      : [navigator.language];
    for (var i = 0; i < languages.length; ++i) {
      var l = String(languages[i] || "").toLowerCase();
      if (l === "de" || l.indexOf("de-") === 0) return "de";
      if (l === "en" || l.indexOf("en-") === 0) return "en";
    }
    return "de";
  }
  var LANGUAGE = chooseLanguage();
  var ENGLISH = typeof LICHTKURVEN_ENGLISH === "object" ? LICHTKURVEN_ENGLISH : { texts: {} };

  function tr(german) {
    if (LANGUAGE !== "en") return german;
    return ENGLISH.texts[german] || german;
  }

  // Puts the page into the chosen language: texts, names, the pages' pictures and their texts.
  function translatePage() {
    document.documentElement.lang = LANGUAGE;
    var links = document.querySelectorAll("#languages a");
    for (var k = 0; k < links.length; ++k) {
      links[k].setAttribute("aria-current", links[k].lang === LANGUAGE ? "true" : "false");
    }
    $("languages").hidden = false;
    if (LANGUAGE !== "en") return;
    var texts = document.querySelectorAll(
      "#Form1 .label, #Form1 .radio span, #Form1 button, #endScreen p, #restart, #noWasm");
    for (var i = 0; i < texts.length; ++i) texts[i].textContent = tr(texts[i].textContent);
    var named = document.querySelectorAll("[aria-label], img[alt]");
    for (var j = 0; j < named.length; ++j) {
      if (named[j].hasAttribute("aria-label")) {
        named[j].setAttribute("aria-label", tr(named[j].getAttribute("aria-label")));
      }
      if (named[j].hasAttribute("alt")) named[j].alt = tr(named[j].alt);
    }
    pageText("Image2Text");
    pageText("Image3Text");
    $("Image2").querySelector("img").src = ENGLISH.info;
    $("Image3").querySelector("img").src = ENGLISH.data;
  }

  // A page picture's text for screen readers, one paragraph a line.
  function pageText(id) {
    var german = [];
    var paragraphs = $(id).querySelectorAll("p");
    for (var i = 0; i < paragraphs.length; ++i) german.push(paragraphs[i].textContent);
    var english = tr(german.join("\n")).split("\n");
    $(id).textContent = "";
    for (var j = 0; j < english.length; ++j) {
      var p = document.createElement("p");
      p.textContent = english[j];
      $(id).appendChild(p);
    }
  }

  translatePage();

  function showNoWebAssembly() {
    $("Form1").hidden = true;
    $("noWasm").hidden = false;
  }

  if (typeof WebAssembly !== "object" || typeof WebAssembly.instantiate !== "function" ||
      typeof LichtkurvenCore !== "function") {
    showNoWebAssembly();
    return;
  }

  // The decimal separator of the browser's language, as numbers are written there.
  function decimalSeparator() {
    try {
      var parts = new Intl.NumberFormat(navigator.language).formatToParts(1.5);
      for (var i = 0; i < parts.length; ++i) {
        if (parts[i].type === "decimal") return parts[i].value;
      }
    } catch (e) { /* falls back below */ }
    return ",";
  }

  // ---- Scroll bars ----------------------------------------------------------------------------

  var ARROW = 12;
  var THUMB = 26;
  var REPEAT_DELAY = 500;
  var REPEAT_INTERVAL = 50;

  // A horizontal scroll bar with a small and a large change of 1. Setting a position clamps it
  // into the range and, when it changes, raises onChange before returning; enabling changes no
  // position. A disabled bar ignores the user.
  function ScrollBar(element, minimum, maximum, position) {
    this.element = element;
    this.minimum = minimum;
    this.maximum = maximum;
    this.position = position;
    this.enabled = true;
    this.onChange = function () {};
    this.dragging = false;
    this.repeat = null;
    this.width = element.offsetWidth || 233;
    element.innerHTML = "";
    this.left = part(element, "arrow left");
    this.trough = part(element, "trough");
    this.right = part(element, "arrow right");
    this.thumb = part(element, "thumb");
    this.trough.style.left = ARROW + "px";
    this.trough.style.width = (this.width - 2 * ARROW) + "px";
    this.bind();
    this.render();
  }

  function part(parent, className) {
    var div = document.createElement("div");
    div.className = className;
    div.setAttribute("aria-hidden", "true");
    parent.appendChild(div);
    return div;
  }

  ScrollBar.prototype.travel = function () {
    return this.width - 2 * ARROW - THUMB;
  };

  ScrollBar.prototype.thumbLeft = function () {
    var span = this.maximum - this.minimum;
    return ARROW + Math.round((this.position - this.minimum) * this.travel() / span);
  };

  ScrollBar.prototype.render = function () {
    this.thumb.style.left = this.thumbLeft() + "px";
    this.element.setAttribute("aria-valuenow", String(this.position));
  };

  ScrollBar.prototype.setPosition = function (value) {
    var v = Math.max(this.minimum, Math.min(this.maximum, Math.round(value)));
    if (v === this.position) return;
    this.position = v;
    this.render();
    this.onChange();
  };

  ScrollBar.prototype.setEnabled = function (enabled) {
    this.enabled = enabled;
    this.element.setAttribute("aria-disabled", enabled ? "false" : "true");
    if (enabled) {
      this.element.tabIndex = 0;
    } else {
      this.stopRepeat();
      this.dragging = false;
      this.element.removeAttribute("tabindex");
      if (document.activeElement === this.element) this.element.blur();
    }
  };

  // Runs a step at once and, while the pointer stays down, again after a delay at a steady rate,
  // as long as more returns true.
  ScrollBar.prototype.startRepeat = function (step, more) {
    var self = this;
    this.stopRepeat();
    step();
    var tick = function () {
      if (!self.enabled || !more()) { self.stopRepeat(); return; }
      step();
      self.repeat = setTimeout(tick, REPEAT_INTERVAL);
    };
    this.repeat = setTimeout(tick, REPEAT_DELAY);
  };

  ScrollBar.prototype.stopRepeat = function () {
    if (this.repeat !== null) clearTimeout(this.repeat);
    this.repeat = null;
    var pressed = this.element.querySelectorAll(".pressed");
    for (var i = 0; i < pressed.length; ++i) pressed[i].classList.remove("pressed");
  };

  // The pointer's x in the bar's design pixels.
  ScrollBar.prototype.localX = function (event) {
    var box = this.element.getBoundingClientRect();
    return (event.clientX - box.left) * this.width / box.width;
  };

  ScrollBar.prototype.bind = function () {
    var self = this;
    var element = this.element;
    // A finger held on a bar scrolls it; no menu comes up.
    element.addEventListener("contextmenu", function (event) { event.preventDefault(); });
    var lastX = 0;
    var grabOffset = 0;

    element.addEventListener("pointerdown", function (event) {
      if (!self.enabled || (event.pointerType === "mouse" && event.button !== 0)) return;
      event.preventDefault();
      element.focus({ preventScroll: true });
      try { element.setPointerCapture(event.pointerId); } catch (e) { /* not every pointer */ }
      var x = self.localX(event);
      lastX = x;
      var thumbLeft = self.thumbLeft();
      if (x < ARROW) {
        self.left.classList.add("pressed");
        self.startRepeat(function () { self.setPosition(self.position - 1); },
                         function () { return self.position > self.minimum; });
      } else if (x >= self.width - ARROW) {
        self.right.classList.add("pressed");
        self.startRepeat(function () { self.setPosition(self.position + 1); },
                         function () { return self.position < self.maximum; });
      } else if (x >= thumbLeft && x < thumbLeft + THUMB) {
        self.dragging = true;
        grabOffset = x - thumbLeft;
        announcer.hold(true);
      } else {
        // The trough pages towards the pointer until the thumb reaches it.
        var direction = x < thumbLeft ? -1 : 1;
        self.trough.classList.add("pressed");
        self.startRepeat(function () { self.setPosition(self.position + direction); },
                         function () {
                           var left = self.thumbLeft();
                           return direction < 0 ? lastX < left : lastX >= left + THUMB;
                         });
      }
    });

    element.addEventListener("pointermove", function (event) {
      if (!self.enabled) return;
      var x = self.localX(event);
      lastX = x;
      if (!self.dragging) return;
      var offset = Math.max(0, Math.min(self.travel(), x - grabOffset - ARROW));
      self.setPosition(self.minimum + offset * (self.maximum - self.minimum) / self.travel());
    });

    var release = function () {
      self.stopRepeat();
      if (self.dragging) {
        self.dragging = false;
        announcer.hold(false);
      }
    };
    element.addEventListener("pointerup", release);
    element.addEventListener("pointercancel", release);
    element.addEventListener("lostpointercapture", release);

    element.addEventListener("keydown", function (event) {
      if (!self.enabled || event.altKey || event.ctrlKey || event.metaKey) return;
      var target = null;
      switch (event.key) {
        case "ArrowLeft": case "ArrowUp": case "PageUp": target = self.position - 1; break;
        case "ArrowRight": case "ArrowDown": case "PageDown": target = self.position + 1; break;
        case "Home": target = self.minimum; break;
        case "End": target = self.maximum; break;
        default: return;
      }
      event.preventDefault();
      self.setPosition(target);
    });
  };

  // ---- The screen-reader text of the plot -------------------------------------------------------

  var announcer = {
    timer: null,
    pending: false,
    held: false,
    count: 0,
    changed: function () {
      this.pending = true;
      if (this.timer !== null) clearTimeout(this.timer);
      var self = this;
      this.timer = setTimeout(function () { self.timer = null; self.settle(); },
                              SETTLE_MILLISECONDS);
    },
    hold: function (held) {
      this.held = held;
      if (!held) this.settle();
    },
    settle: function () {
      if (!this.pending || this.held) return;
      if (this.timer !== null) clearTimeout(this.timer);
      this.timer = null;
      this.pending = false;
      ++this.count;
      $("plotDescription").textContent = describe();
    }
  };

  // ---- The window ---------------------------------------------------------------------------------

  var core = null;
  var canvas = $("PaintBox1");
  // Read back once and written at every step: a canvas kept in main memory serves both best.
  var context = canvas.getContext("2d", { willReadFrequently: true });
  var bars = null;
  var redraws = 0;
  // Found when the first z text is written: the number formats of a language take a while to load.
  var separator = null;
  var encoder = new TextEncoder();
  // Positions that the core's timed redraws read instead of the bars' (see lichtkurven.timeRedraw).
  var timed = null;
  // The core's last picture as the canvas takes it.
  var shown = null;

  function passIn(text) {
    var bytes = encoder.encode(text);
    core.HEAPU8.set(bytes, core._lk_incoming(bytes.length));
    return bytes.length;
  }

  var page = {
    scrollPosition: function (bar) { return timed !== null ? timed[bar] : bars[bar].position; },
    showZText: function (text) { $("Edit1").value = text; },
    present: function (pointer, width, height) {
      // A view of the core's picture, made again only when the picture moves in memory.
      if (shown === null || shown.pointer !== pointer || shown.buffer !== core.HEAPU8.buffer ||
          shown.image.width !== width || shown.image.height !== height) {
        var bytes = new Uint8ClampedArray(core.HEAPU8.buffer, pointer, width * height * 4);
        shown = { pointer: pointer, buffer: core.HEAPU8.buffer,
                  image: new ImageData(bytes, width, height) };
      }
      context.putImageData(shown.image, 0, 0);
      if (window.lichtkurven.onPresent) window.lichtkurven.onPresent();
    }
  };

  function referenceChosen() {
    return $("RadioButton3").querySelector("input").checked;
  }

  function describe() {
    useSeparator();
    return core.UTF8ToString(core._lk_describe(referenceChosen() ? 1 : 0));
  }

  function RedrawPlot() {
    ++redraws;
    core._lk_redraw();
    announcer.changed();
  }

  function EnableShiftControls(enabled) {
    bars[0].setEnabled(enabled);
    bars[1].setEnabled(enabled);
    bars[2].setEnabled(enabled);
    $("Label5").hidden = enabled;
    bars[0].setPosition(306);
    bars[1].setPosition(372);
    bars[2].setPosition(0);
  }

  // Tells the core the decimal separator before it first writes a number.
  function useSeparator() {
    if (separator !== null) return;
    separator = decimalSeparator();
    core._lk_set_decimal_separator(passIn(separator));
  }

  function ShowSupernova(caption) {
    useSeparator();
    EnableShiftControls(true);
    core._lk_select(core._lk_find(passIn(caption)));
    RedrawPlot();
  }

  function ShowReference() {
    EnableShiftControls(false);
    core._lk_show_reference();
    announcer.changed();
  }

  function ShowPage(opened, closed) {
    $(opened).hidden = false;
    $(closed).hidden = true;
  }

  function LeavePage() {
    // The focus goes from the back button to the button that opened the page.
    var focused = document.activeElement;
    if (focused === $("Button3")) $("Button5").focus();
    if (focused === $("Button4")) $("Button1").focus();
    $("Panel4").hidden = true;
    $("Panel5").hidden = true;
    if (!referenceChosen()) RedrawPlot();
  }

  // "Ende": a browser lets a script close only some windows; where it does not, the end screen
  // stays with a way to start again.
  function End() {
    announcer.pending = false;
    $("viewport").hidden = true;
    $("endScreen").hidden = false;
    $("restart").focus();
    window.close();
  }

  function bindControls() {
    var radios = document.querySelectorAll('input[name="choice"]');
    for (var i = 0; i < radios.length; ++i) {
      radios[i].addEventListener("change", function (event) {
        if (!event.target.checked) return;
        if (event.target.value === "") ShowReference(); else ShowSupernova(event.target.value);
      });
    }
    for (var b = 0; b < 3; ++b) bars[b].onChange = RedrawPlot;
    $("Button2").addEventListener("click", End);
    $("Button5").addEventListener("click", function () { ShowPage("Panel4", "Panel5"); });
    $("Button1").addEventListener("click", function () { ShowPage("Panel5", "Panel4"); });
    $("Button3").addEventListener("click", LeavePage);
    $("Button4").addEventListener("click", LeavePage);
    $("restart").addEventListener("click", function () { location.reload(); });

    // Enter clicks the focused push button, elsewhere the default button "Info".
    document.addEventListener("keydown", function (event) {
      if (event.key !== "Enter" || event.shiftKey || event.ctrlKey || event.altKey ||
          event.metaKey || $("viewport").hidden) return;
      // Push buttons and the language links take their own Enter.
      var focused = document.activeElement;
      if (focused && (focused.tagName === "BUTTON" || focused.tagName === "A")) return;
      event.preventDefault();
      $("Button5").click();
    });
    // Tab and Shift+Tab go round the window's tab stops, as in a window of its own.
    document.addEventListener("keydown", function (event) {
      if (event.key !== "Tab" || event.ctrlKey || event.altKey || event.metaKey ||
          $("viewport").hidden) return;
      var stops = tabStops();
      if (stops.length === 0) return;
      event.preventDefault();
      var at = stops.indexOf(document.activeElement);
      var next = at < 0 ? (event.shiftKey ? stops.length - 1 : 0)
                        : (at + (event.shiftKey ? stops.length - 1 : 1)) % stops.length;
      stops[next].focus();
    });
    // A push button keeps the focus it takes from the pointer, in every browser.
    var buttons = document.querySelectorAll("#Form1 button, .radio input");
    for (var k = 0; k < buttons.length; ++k) {
      buttons[k].addEventListener("pointerdown", function (event) {
        event.currentTarget.focus({ preventScroll: true });
      });
    }
  }

  // The controls that Tab visits, in the window's tab order: the enabled scroll bars, the z box,
  // the selected choice and the push buttons of the panels and of the page shown.
  function tabStops() {
    var candidates = document.querySelectorAll(
      "#Form1 .scrollbar, #Edit1, #Form1 input[type=radio], #Form1 button");
    var stops = [];
    for (var i = 0; i < candidates.length; ++i) {
      var element = candidates[i];
      if (element.offsetParent === null || element.disabled) continue;
      if (element.type === "radio" && !element.checked) continue;
      if (element.classList.contains("scrollbar") &&
          element.getAttribute("aria-disabled") === "true") continue;
      stops.push(element);
    }
    // Then the language switch beside the form.
    var links = document.querySelectorAll("#languages a");
    for (var k = 0; k < links.length; ++k) stops.push(links[k]);
    return stops;
  }

  // ---- Scaling ------------------------------------------------------------------------------------

  // The form fills the window as far as it fits. Where a whole number of device pixels per plot
  // pixel loses little, the scale is rounded down to it, so the plot stays sharp.
  function fit() {
    var form = $("Form1");
    var ratio = window.devicePixelRatio || 1;
    var scale = Math.min(window.innerWidth / DESIGN_WIDTH, window.innerHeight / DESIGN_HEIGHT);
    var devicePixels = scale * ratio;
    if (devicePixels >= 1 && Math.floor(devicePixels) >= 0.85 * devicePixels) {
      scale = Math.floor(devicePixels) / ratio;
    }
    form.style.transform = "scale(" + scale + ")";
    form.dataset.scale = String(scale);
  }

  // ---- Start --------------------------------------------------------------------------------------

  function decodeReference() {
    return new Promise(function (resolve, reject) {
      var image = new Image();
      image.onload = function () { resolve(image); };
      image.onerror = function () { reject(new Error("Referenzbild nicht lesbar")); };
      image.src = LANGUAGE === "en" ? ENGLISH.reference : LICHTKURVEN_REFERENCE;
    });
  }

  function FormCreate(image) {
    // The design state, whatever a browser restores of the form on a reload.
    $("RadioButton3").querySelector("input").checked = true;
    $("Edit1").value = "";
    context.drawImage(image, 0, 0);
    var pixels = context.getImageData(0, 0, image.width, image.height).data;
    core.HEAPU8.set(pixels, core._lk_incoming(pixels.length));
    core._lk_start(image.width, image.height);
    core._lk_set_language(LANGUAGE === "en" ? 1 : 0);
    canvas.setAttribute("aria-label", core.UTF8ToString(core._lk_plot_area_name()));
    bars = [new ScrollBar($("xscrollbar"), -50, 500, 306),
            new ScrollBar($("yscrollbar"), 0, 460, 372),
            new ScrollBar($("stretch"), 0, 150, 0)];
    EnableShiftControls(false);
    bindControls();
  }

  // The pages' pictures are decoded while the core starts, so that a page shows whole at once.
  function decodePages() {
    var pictures = document.querySelectorAll(".picture img");
    var decoded = [];
    for (var i = 0; i < pictures.length; ++i) {
      if (pictures[i].decode) decoded.push(pictures[i].decode().catch(function () {}));
    }
    return Promise.all(decoded);
  }

  var started = Promise.all([LichtkurvenCore({ page: page }), decodeReference(), decodePages()])
    .then(function (results) {
      core = results[0];
      $("Form1").hidden = false;
      fit();
      FormCreate(results[1]);
      window.addEventListener("resize", fit);
      $("Button5").focus();
      // The description of the start picture follows once the window stands.
      announcer.changed();
      window.lichtkurven.ready = true;
      requestAnimationFrame(function () { window.lichtkurven.firstFrame = performance.now(); });
    }, function (error) {
      showNoWebAssembly();
      window.lichtkurven.error = String(error);
    });

  // For the tests and benchmarks: the state of the window, read without side effects.
  window.lichtkurven = {
    ready: false,
    started: started,
    redraws: function () { return redraws; },
    announcements: function () { return announcer.count; },
    positions: function () { return bars.map(function (b) { return b.position; }); },
    enabled: function () { return bars.map(function (b) { return b.enabled; }); },
    separator: function () { return separator || decimalSeparator(); },
    language: LANGUAGE,
    describe: function () { return describe(); },
    // Puts a scroll bar at a position as a drag of its thumb would (0 x, 1 y, 2 stretch).
    scrollTo: function (bar, position) { if (bars[bar].enabled) bars[bar].setPosition(position); },
    // Milliseconds of the core's redraw alone (showing nothing) at each of the given positions
    // [x, y, stretch], each redrawn the given number of times; for the benchmark.
    timeRedraw: function (positions, times) {
      var result = [];
      try {
        for (var i = 0; i < positions.length; ++i) {
          timed = positions[i];
          var start = performance.now();
          core._lk_redraw_unshown(times);
          result.push((performance.now() - start) / times);
        }
      } finally {
        timed = null;
      }
      return result;
    },
    // Called after every picture the page shows, if set; for the benchmark.
    onPresent: null,
    // When the window first showed its picture, in milliseconds from the navigation.
    firstFrame: null
  };
})();
