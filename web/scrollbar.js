// The drawn horizontal scroll bar of the page: an arrow at each end, the trough and a thumb of
// fixed size. It shows a position and an enabled state that its owner sets, and reports what the
// user does with it; it changes no position of its own.
//
// listener: step(delta)      an arrow or the trough, at once and repeated while held
//           drag(position)   the thumb dragged to a position
//           dragStart(), dragEnd()
//           wheel(event)     the wheel over the bar; true if it takes it
// Its keys are the form's, as every key of the page (see page.js).

import { SCROLL_BAR } from "lichtkurven:form";

// The arrows and the thumb are as wide as the window's (form/form_description.h), so a thumb
// dragged the same distance gives the same positions in both editions.
const ARROW = SCROLL_BAR.arrowWidth;
const THUMB = SCROLL_BAR.thumbWidth;
const REPEAT_DELAY = 500;
const REPEAT_INTERVAL = 50;

function part(parent, className) {
  const div = document.createElement("div");
  div.className = className;
  div.setAttribute("aria-hidden", "true");
  parent.appendChild(div);
  return div;
}

export class ScrollBar {
  // range: { minimum, maximum, start }
  constructor(element, range, listener) {
    this.element = element;
    this.minimum = range.minimum;
    this.maximum = range.maximum;
    this.position = range.start;
    this.listener = listener;
    this.enabled = true;
    this.dragging = false;
    this.repeat = null;
    // Where the pointer was last, and where on the thumb it took it, in the bar's pixels.
    this.lastX = 0;
    this.grabOffset = 0;
    this.width = element.offsetWidth || 233;
    element.setAttribute("aria-valuemin", String(this.minimum));
    element.setAttribute("aria-valuemax", String(this.maximum));
    element.textContent = "";
    this.left = part(element, "arrow left");
    this.trough = part(element, "trough");
    this.right = part(element, "arrow right");
    this.thumb = part(element, "thumb");
    this.trough.style.left = `${ARROW}px`;
    this.trough.style.width = `${this.width - 2 * ARROW}px`;
    this.bind();
    this.render();
  }

  travel() {
    return this.width - 2 * ARROW - THUMB;
  }

  thumbLeft() {
    const span = this.maximum - this.minimum;
    return ARROW + Math.round((this.position - this.minimum) * this.travel() / span);
  }

  render() {
    this.thumb.style.left = `${this.thumbLeft()}px`;
    this.element.setAttribute("aria-valuenow", String(this.position));
  }

  // Shows a position.
  show(position) {
    this.position = position;
    this.render();
  }

  // A disabled bar ignores the user and gives up the focus and the pointer.
  setEnabled(enabled) {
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
  }

  // Runs a step at once and, while the pointer stays down, again after a delay at a steady rate,
  // as long as more returns true.
  startRepeat(step, more) {
    this.stopRepeat();
    step();
    const tick = () => {
      if (!this.enabled || !more()) {
        this.stopRepeat();
        return;
      }
      step();
      this.repeat = setTimeout(tick, REPEAT_INTERVAL);
    };
    this.repeat = setTimeout(tick, REPEAT_DELAY);
  }

  stopRepeat() {
    if (this.repeat !== null) clearTimeout(this.repeat);
    this.repeat = null;
    for (const pressed of this.element.querySelectorAll(".pressed")) {
      pressed.classList.remove("pressed");
    }
  }

  // The pointer's x in the bar's design pixels.
  localX(event) {
    const box = this.element.getBoundingClientRect();
    return (event.clientX - box.left) * this.width / box.width;
  }

  // A press of the pointer on the bar, or of a finger near it (see touch.js): an arrow or the
  // trough steps, the thumb is taken; the bar holds the pointer until it is lifted.
  press(event) {
    if (!this.enabled) return;
    const element = this.element;
    event.preventDefault();
    element.focus({ preventScroll: true });
    try {
      element.setPointerCapture(event.pointerId);
    } catch {
      // not every pointer can be captured
    }
    const x = this.localX(event);
    this.lastX = x;
    const thumbLeft = this.thumbLeft();
    if (x < ARROW) {
      this.left.classList.add("pressed");
      this.startRepeat(() => this.listener.step(-1), () => this.position > this.minimum);
    } else if (x >= this.width - ARROW) {
      this.right.classList.add("pressed");
      this.startRepeat(() => this.listener.step(1), () => this.position < this.maximum);
    } else if (x >= thumbLeft && x < thumbLeft + THUMB) {
      this.dragging = true;
      this.grabOffset = x - thumbLeft;
      this.listener.dragStart();
    } else {
      // The trough pages towards the pointer until the thumb reaches it.
      const direction = x < thumbLeft ? -1 : 1;
      this.trough.classList.add("pressed");
      this.startRepeat(() => this.listener.step(direction), () => {
        const left = this.thumbLeft();
        return direction < 0 ? this.lastX < left : this.lastX >= left + THUMB;
      });
    }
  }

  bind() {
    const element = this.element;
    // A finger held on a bar scrolls it; no menu comes up.
    element.addEventListener("contextmenu", (event) => event.preventDefault());

    element.addEventListener("pointerdown", (event) => {
      if (event.pointerType === "mouse" && event.button !== 0) return;
      this.press(event);
    });

    element.addEventListener("pointermove", (event) => {
      if (!this.enabled) return;
      const x = this.localX(event);
      this.lastX = x;
      if (!this.dragging) return;
      const offset = Math.max(0, Math.min(this.travel(), x - this.grabOffset - ARROW));
      this.listener.drag(
        Math.round(this.minimum + offset * (this.maximum - this.minimum) / this.travel()));
    });

    const release = () => {
      this.stopRepeat();
      if (this.dragging) {
        this.dragging = false;
        this.listener.dragEnd();
      }
    };
    element.addEventListener("pointerup", release);
    element.addEventListener("pointercancel", release);
    element.addEventListener("lostpointercapture", release);

    // The wheel goes to the listener; where it takes it, the page does not scroll meanwhile.
    element.addEventListener("wheel", (event) => {
      if (this.listener.wheel(event)) event.preventDefault();
    }, { passive: false });
  }
}
