import { launch, open, click } from "./harness.mjs";
const browser = await launch("de-DE");
const page = await open(browser);
await click(page, "#RadioButton1");
for (let k = 0; k < 3; ++k) console.log(await page.evaluate(() => {
  const lk = window.lichtkurven;
  let t = performance.now();
  for (let i = 0; i < 40; ++i) lk.scrollTo(2, i % 2);
  const step = (performance.now() - t) / 40;
  const alone = lk.timeRedraw([[306, 372, 0], [306, 372, 1]], 20);
  return { step, alone: (alone[0] + alone[1]) / 2 };
}));
await browser.close();
