// How much of the start picture's axis labels a screenshot of the plot keeps where the page
// shows the plot smaller than it is drawn. Each label's box on the reference picture is known
// from how the picture is drawn (tools/genpictures/reference.cpp); on the screen it lies where
// the plot's canvas stands, scaled by the page's scale. Two measures per label:
//  - ink: the label's dark mass on the screen against the same box of the reference picture
//    scaled down with an area filter (each screen pixel the mean of the picture pixels it
//    covers), which loses nothing;
//  - strokes: the share of the label's dark picture pixels of which something dark is left on
//    the screen where they land (the screen pixels they cover, and one pixel round them for where
//    the browser's filter places them). A nearest-neighbour shrink drops whole rows and columns
//    of the picture: a thin stroke on such a row (the minus of "-10", the bar of an "a") leaves
//    nothing where it should be.

// The labels' boxes on the reference picture: left, top, right, bottom, inclusive.
export const LABELS = [
  ...[58, 171, 284, 397, 510, 621].map((top, i) => ({
    text: String(12 + i), box: [184, top - 1, 201, top + 10] })),
  { text: "-10", box: [124, 645, 144, 656] },
  ...[[10, 269, 281], [20, 337, 350], [30, 407, 420], [40, 476, 489], [50, 545, 558],
      [60, 614, 627]].map(([days, left, right]) => ({
    text: String(days), box: [left - 1, 645, right + 1, 656] })),
  { text: "Zeit / Tage", box: [653, 640, 732, 669] },
  { text: "mB / mag", box: [211, 11, 228, 56] },
];
// The minus sign of "-10" alone, the stroke a nearest-neighbour shrink loses first.
export const MINUS = { text: "minus of -10", box: [124, 645, 128, 656] };

// A picture pixel counts as ink where it is darker than the middle grey: the labels' grey and
// black, not the silver grid lines nor the light edges of the glyphs.
const INK = 0.5;
// Something dark is left of an ink pixel where the screen shows at least this share of the
// darkness the area filter gives it.
const KEPT = 0.5;

// The darkness of an RGBA pixel, 0 (white) to 1 (black).
const darkness = (data, i) => 1 - (data[i] + data[i + 1] + data[i + 2]) / (3 * 255);

// An RGBA picture: { width, height, data }.
function at(picture, x, y) {
  if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) return 0;
  return darkness(picture.data, 4 * (y * picture.width + x));
}

// The reference picture scaled down with an area filter onto the screen pixel (x, y), where the
// picture's pixel (u, v) covers the screen from (left + u * scale, top + v * scale) on.
function areaFiltered(reference, x, y, { left, top, scale }) {
  const u0 = (x - left) / scale;
  const v0 = (y - top) / scale;
  const u1 = (x + 1 - left) / scale;
  const v1 = (y + 1 - top) / scale;
  let sum = 0;
  for (let v = Math.floor(v0); v < Math.ceil(v1); ++v) {
    const dv = Math.min(v + 1, v1) - Math.max(v, v0);
    for (let u = Math.floor(u0); u < Math.ceil(u1); ++u) {
      const du = Math.min(u + 1, u1) - Math.max(u, u0);
      sum += du * dv * at(reference, u, v);
    }
  }
  return sum / ((u1 - u0) * (v1 - v0));
}

// The screen pixels that picture pixels u0 .. u1 (inclusive) cover, on one axis.
const covered = (u0, u1, origin, scale) =>
  [Math.floor(origin + u0 * scale), Math.ceil(origin + (u1 + 1) * scale) - 1];

// The two measures of one label: { text, ink (seen over expected mass), strokes (share kept),
// lost (the first ink pixel of which nothing is left) }. `placement` is where the plot's canvas
// stands on the screenshot and its scale, in screenshot pixels.
export function measureLabel(screen, reference, label, placement) {
  const [l, t, r, b] = label.box;
  const { left, top, scale } = placement;
  const [x0, x1] = covered(l, r, left, scale);
  const [y0, y1] = covered(t, b, top, scale);
  let seen = 0;
  let expected = 0;
  for (let y = y0; y <= y1; ++y) {
    for (let x = x0; x <= x1; ++x) {
      seen += at(screen, x, y);
      expected += areaFiltered(reference, x, y, placement);
    }
  }
  let ink = 0;
  let kept = 0;
  let lost = null;
  for (let v = t; v <= b; ++v) {
    for (let u = l; u <= r; ++u) {
      if (at(reference, u, v) < INK) continue;
      ++ink;
      const [px0, px1] = covered(u, u, left, scale);
      const [py0, py1] = covered(v, v, top, scale);
      let want = 0;
      for (let y = py0; y <= py1; ++y) {
        for (let x = px0; x <= px1; ++x) {
          want = Math.max(want, areaFiltered(reference, x, y, placement));
        }
      }
      let got = 0;
      for (let y = py0 - 1; y <= py1 + 1; ++y) {
        for (let x = px0 - 1; x <= px1 + 1; ++x) got = Math.max(got, at(screen, x, y));
      }
      if (got >= KEPT * want) ++kept;
      else if (lost === null) lost = `(${u}, ${v})`;
    }
  }
  return { text: label.text, ink: seen / expected, strokes: ink === 0 ? 1 : kept / ink, lost };
}
