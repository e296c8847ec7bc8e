'use strict';
// The whole flow as a user goes through it, with the mouse and with the keyboard alone: choose a
// file, set options (remembered), review, move, undo, download, and the download is the command
// line's output with the same options and moves. And no serious accessibility fault on any page.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const s = require('./support');

const family = s.fixture('family.ged');
let server;
let browser;

test.before(async () => {
  server = await s.startServer();
  browser = await s.launch();
});
test.after(async () => {
  await browser.close();
  server.stop();
});

const text = (page, selector) => page.$eval(selector, (e) => e.textContent);
const shownRows = (page, list) =>
  page.$$eval(`#${list}-list .spacer .row`, (rows) => rows.map((r) => [...r.children].map((c) => c.textContent)));

async function axeViolations(page) {
  // Evaluated as the test's own code: the page's policy lets no script in but its own.
  await page.evaluate(fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8'));
  const result = await page.evaluate(async () => axe.run(document, { resultTypes: ['violations'] }));
  return result.violations
    .filter((v) => v.impact === 'serious' || v.impact === 'critical')
    .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
}

async function waitForReview(page) {
  await page.waitForSelector('#review-page:not([hidden])', { timeout: 60000 });
  await page.waitForFunction(() => document.getElementById('busy').hidden && review && !review.mentionsDue);
}

test('mouse: options, review, move, undo, download equal to the command line', async () => {
  const page = await s.openPage(browser, server.url);
  assert.match(await text(page, '#privacy'), /never leaves this computer/);
  assert.deepStrictEqual(await axeViolations(page), [], 'options page');

  await (await page.$('#file-input')).uploadFile(family);
  await page.click('input[name=names][value=initials]');
  await page.click('#next-button');
  await waitForReview(page);
  assert.strictEqual(await text(page, '#living-heading'), 'Living Individuals (2)');
  assert.strictEqual(await text(page, '#other-heading'), 'Other Individuals (5, 2 may be living)');
  assert.match(await text(page, '#warnings-list'), /Rose Hale \(I5\), living, is named in a published note: "Rose Hale" in I1 \(line 16\)\./);
  assert.deepStrictEqual((await shownRows(page, 'living'))[0], ['Clara Fenwick', '3 APR 1921', '', 'I3', 'born 3 APR 1921']);

  // Sorting by a column, and back the other way.
  await page.click('#living-list .head .c1 button');
  assert.deepStrictEqual((await shownRows(page, 'living')).map((cells) => cells[3]), ['I3', 'I5']);
  await page.click('#living-list .head .c1 button');
  assert.deepStrictEqual((await shownRows(page, 'living')).map((cells) => cells[3]), ['I5', 'I3']);
  assert.strictEqual(await page.$eval('#living-list .head .c1', (e) => e.getAttribute('aria-sort')), 'descending');

  // The details of one who may be living, and a move of that person.
  const other = await shownRows(page, 'other');
  const edith = other.findIndex((cells) => cells[3] === 'I2');
  await page.click(`#other-list .spacer .row:nth-child(${edith + 1})`);
  await page.waitForFunction(() => document.getElementById('details-body').textContent.includes('RESN'));
  const details = await text(page, '#details-body');
  assert.match(details, /In the other list: born 1895 \(line 21\)/);
  assert.match(details, /May be living:.*privacy/);
  assert.match(details, /In the output: 0 @I2@ INDI/);
  assert.deepStrictEqual(await axeViolations(page), [], 'review page');

  await page.click('#to-living');
  await page.waitForFunction(() => document.getElementById('living-heading').textContent === 'Living Individuals (3)');
  assert.match(await text(page, '#details-body'), /In the living list: moved by hand/);
  await page.click('#undo');
  await page.waitForFunction(() => document.getElementById('living-heading').textContent === 'Living Individuals (2)');
  await page.click('#move-cautioned');
  await page.waitForFunction(() => document.getElementById('living-heading').textContent === 'Living Individuals (4)');
  assert.strictEqual(await text(page, '#other-heading'), 'Other Individuals (3)');

  // A search narrows both lists.
  await page.type('#search-box', 'hale');
  await page.waitForFunction(() => document.getElementById('living-heading').textContent === 'Living Individuals (2 of 4)');

  await page.click('#finish-button');
  await page.waitForSelector('#confirm:not([hidden])');
  assert.match(await text(page, '#confirm-text'), /^Ready to write the version of family\.ged to share\.\n\n4 living people will be masked: details withheld\.\n3 people will be published in full\.\nThis includes your moves between the lists: 2 people moved\./);
  await page.click('#confirm-ok');
  await page.waitForSelector('#summary-page:not([hidden])');
  assert.match(await text(page, '#summary-text'), /Living people masked: 4/);
  assert.deepStrictEqual(await axeViolations(page), [], 'summary page');
  await page.click('#download-link');
  const got = await s.downloaded(page, 'family-shared.ged');
  assert.ok(got.equals(s.cliShared(family, ['--names', 'initials', '--living', 'I2', '--living', 'I6'])));

  // The report is the command line's analyse --json.
  await page.click('#summary-back');
  await page.click('#report-button');
  const report = JSON.parse(await s.downloaded(page, 'family-report.json'));
  assert.strictEqual(report.totals.living, 2);
  assert.strictEqual(report.mentions[0].person, 'I5');

  // The options are remembered.
  const again = await s.openPage(browser, server.url);
  assert.ok(await again.$eval('input[name=names][value=initials]', (e) => e.checked));
  assert.deepStrictEqual(page.problems, []);
  await again.evaluate(() => localStorage.clear());
});

test('keyboard only: the whole flow without the mouse', async () => {
  const page = await s.openPage(browser, server.url);
  await page.evaluate(() => localStorage.clear());
  await page.reload();
  await page.waitForFunction(() => defaults !== null);
  const focused = () => page.evaluate(() => document.activeElement.id || document.activeElement.name || document.activeElement.tagName);
  const tabTo = async (id, most = 40) => {
    for (let i = 0; i < most; ++i) {
      if ((await focused()) === id) return;
      await page.keyboard.press('Tab');
    }
    throw new Error(`Tab never reached ${id}`);
  };
  await tabTo('file-input');
  // On a loaded machine the browser has now and then let a key press go without opening the
  // chooser: the key is pressed again, a few times at most.
  let chooser = null;
  for (let attempt = 1; chooser === null; ++attempt) {
    try {
      [chooser] = await Promise.all([page.waitForFileChooser({ timeout: 10000 }), page.keyboard.press(' ')]);
    } catch (e) {
      if (attempt === 3) throw e;
    }
  }
  await chooser.accept([family]);
  await tabTo('keep');
  await page.keyboard.press(' '); // remove the living instead of keeping them
  await tabTo('next-button');
  await page.keyboard.press('Enter');
  await waitForReview(page);
  assert.strictEqual(await focused(), 'living-list-grid');

  // From the living list to the other list: the first person, then the arrow button.
  await page.keyboard.press('Home');
  await tabTo('to-other');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.getElementById('living-heading').textContent === 'Living Individuals (1)');
  await page.keyboard.down('Control');
  await page.keyboard.press('z');
  await page.keyboard.up('Control');
  await page.waitForFunction(() => document.getElementById('living-heading').textContent === 'Living Individuals (2)');
  // Enter on a chosen row moves it.
  await tabTo('other-list-grid');
  await page.keyboard.press('End');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.getElementById('living-heading').textContent === 'Living Individuals (3)');

  await tabTo('finish-button');
  await page.keyboard.press('Enter');
  await page.waitForSelector('#confirm:not([hidden])');
  assert.strictEqual(await focused(), 'confirm-ok');
  await page.keyboard.press('Enter');
  await page.waitForSelector('#summary-page:not([hidden])');
  assert.strictEqual(await focused(), 'download-link');
  await page.keyboard.press('Enter');
  const got = await s.downloaded(page, 'family-shared.ged');
  const moved = await page.evaluate(() => review.rows.ids.filter((id, p) => review.rows.moved[p]));
  assert.ok(got.equals(s.cliShared(family, ['--remove', ...moved.flatMap((id) => ['--living', id])])));
  assert.deepStrictEqual(page.problems, []);
});

test('a file that is no GEDCOM file is refused with the reason, and Cancel stops an analysis', async () => {
  const page = await s.openPage(browser, server.url);
  const dir = fs.mkdtempSync(path.join(require('node:os').tmpdir(), 'kinshade-bad-'));
  const bad = path.join(dir, 'notes.ged');
  fs.writeFileSync(bad, 'just some words\n');
  await (await page.$('#file-input')).uploadFile(bad);
  await page.click('#next-button');
  await page.waitForFunction(() => document.getElementById('options-error').textContent !== '');
  let expected = '';
  try {
    require('node:child_process').execFileSync(s.cli, ['analyse', bad], { cwd: dir, stdio: ['ignore', 'ignore', 'pipe'] });
  } catch (error) {
    expected = String(error.stderr).replace(/^kinshade-cli: /, '').trim();
  }
  assert.strictEqual(await text(page, '#options-error'), expected.replace(bad, 'notes.ged'));
  // Cancel while analysing: the worker is stopped and the page is ready for another try.
  await (await page.$('#file-input')).uploadFile(family);
  await page.evaluate(() => {
    document.getElementById('next-button').click();
    document.getElementById('cancel-button').click();
  });
  await page.waitForFunction(() => document.getElementById('options-error').textContent === 'Cancelled');
  await page.click('#next-button');
  await waitForReview(page);
  fs.rmSync(dir, { recursive: true, force: true });
});

test('the file text shows in its character set as the wizard shows it', async () => {
  const page = await s.openPage(browser, server.url);
  // [name, bytes, the header's set, what the wizard shows] (the wizard's own cases).
  const cases = [
    ['ansel acute', [...'Jos', 0xe2, 'e'], 'ANSEL', 'José'],
    ['ansel umlaut', ['M', 0xe8, ...'uller'], 'ANSEL', 'Müller'],
    ['ansel letters', [0xa1, ...'od', 0xb5], 'ANSEL', 'Łodæ'],
    ['ansel cedilla', [...'Fran', 0xf0, ...'cois'], 'ansel', 'François'],
    ['ansel invalid falls back', [...'Jos', 0xc3, 0xa9], 'ANSEL', 'José'],
    ['ansi', [...'Jos', 0xe9, ' ', 'M', 0xfc, ...'ller ', 0x80], 'ANSI', 'José Müller €'],
    ['ibm windows', [...'Jos', 0xe9], 'IBM WINDOWS', 'José'],
    ['ibmpc', [...'Jos', 0x82, ' ', 'M', 0x81, ...'ller'], 'IBMPC', 'José Müller'],
    ['macintosh', [...'Jos', 0x8e], 'MACINTOSH', 'José'],
    ['utf-8', [...'Jos', 0xc3, 0xa9], 'UTF-8', 'José'],
    ['no char line, utf-8', [0xce, 0x91, 0xce, 0xbb], '', 'Αλ'],
    ['no char line, 8-bit', [...'Jos', 0xe9], '', 'José'],
    ['ascii named, 8-bit', [...'Jos', 0xe9], 'ASCII', 'José'],
  ].map(([name, parts, set, shown]) => [name, parts.map((p) => (typeof p === 'number' ? String.fromCharCode(p) : p)).join(''), set, shown]);
  const shown = await page.evaluate(
    (cases) =>
      cases.map(([name, text, set]) => {
        // The rows come as TextDecoder('x-user-defined') reads them; the details as one
        // character per byte: both must show alike.
        const bytes = Uint8Array.from(text, (c) => c.charCodeAt(0));
        const rowText = new TextDecoder('x-user-defined').decode(bytes);
        return [name, Charsets.display(text, set), Charsets.display(rowText, set)];
      }),
    cases,
  );
  for (const [i, [name, asBytes, asRow]] of shown.entries()) {
    assert.strictEqual(asBytes, cases[i][3], name);
    assert.strictEqual(asRow, cases[i][3], `${name}, from the rows`);
  }
});
