'use strict';
// Screenshots of the browser edition's pages, to look at what a person sees (and for the README).
//   node screenshots.js FILE.ged OUTDIR [SCALE]
const path = require('node:path');
const s = require('./support');

(async () => {
  const [file, out, scale] = process.argv.slice(2);
  const server = await s.startServer();
  const browser = await s.launch();
  try {
    const page = await s.openPage(browser, server.url);
    await page.setViewport({ width: 1280, height: 860, deviceScaleFactor: Number(scale || 1) });
    await page.evaluate(() => localStorage.clear());
    await page.reload();
    await page.waitForFunction(() => defaults !== null);
    await (await page.$('#file-input')).uploadFile(file);
    await page.screenshot({ path: path.join(out, 'web-options.png') });
    await page.click('#next-button');
    await page.waitForSelector('#review-page:not([hidden])', { timeout: 120000 });
    await page.waitForFunction(() => document.getElementById('busy').hidden && !review.mentionsDue, { timeout: 120000 });
    // One who may be living, chosen, with the details.
    await page.evaluate(() => {
      const list = review.otherList;
      const index = list.positions.findIndex((p) => review.rows.cautioned[p]);
      list.grid.focus();
      list.select(Math.max(0, index), false, false);
    });
    await page.waitForFunction(() => document.getElementById('details-body').textContent.includes('In the output'));
    await page.screenshot({ path: path.join(out, 'web-review.png') });
    await page.click('#finish-button');
    await page.waitForSelector('#confirm:not([hidden])');
    await page.screenshot({ path: path.join(out, 'web-confirm.png') });
    await page.click('#confirm-ok');
    await page.waitForSelector('#summary-page:not([hidden])', { timeout: 120000 });
    await page.screenshot({ path: path.join(out, 'web-summary.png') });
  } finally {
    await browser.close();
    server.stop();
  }
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
