// A stand-in for the page's tables of the form, which the web build writes from the form core's
// description: empty, since the functions tested here read none of them.
export const WINDOW = Object.freeze({});
export const CONTROLS = Object.freeze({});
export const TAB_ORDER = Object.freeze([]);
export const TAB_KEY_ORDER = Object.freeze([]);
export const CHOICES = Object.freeze([]);
export const PAGES = Object.freeze({});
export const BAR_NAMES = Object.freeze([]);
export const BAR_RANGES = Object.freeze([]);
export const LAYOUT = Object.freeze({});
