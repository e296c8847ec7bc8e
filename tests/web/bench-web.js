'use strict';
// Times the browser edition on large files in headless Chromium against the command line on the
// same machine: the analysis (with the rows the review lists), the version to share, and the
// core's memory. A benchmark, run by hand or by bench/web: never a test.
//   node bench-web.js FILE...
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const s = require('./support');

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const seconds = (start) => Number(process.hrtime.bigint() - start) / 1e9;

function cliSeconds(args) {
  const start = process.hrtime.bigint();
  execFileSync(s.cli, args, { stdio: ['ignore', 'ignore', 'ignore'] });
  return seconds(start);
}

async function browserRun(browser, url, file) {
  const page = await s.openPage(browser, url);
  await (await page.$('#file-input')).uploadFile(file);
  const figures = await page.evaluate(async () => {
    const file = chosenFile;
    let start = performance.now();
    await core.call('analyse', { file, options: defaults });
    const first = (performance.now() - start) / 1000;
    // Again: the first run of a page also waits for the browser to compile the core fully.
    start = performance.now();
    await core.call('analyse', { file, options: defaults });
    const analyse = (performance.now() - start) / 1000;
    start = performance.now();
    const rows = await core.call('rows');
    const list = (performance.now() - start) / 1000;
    start = performance.now();
    let written = 0;
    const parts = [];
    core.onChunk = (bytes) => {
      written += bytes.length;
      parts.push(bytes);
    };
    await core.call('writeShared');
    const blob = new Blob(parts);
    core.onChunk = null;
    const write = (performance.now() - start) / 1000;
    return { first, analyse, list, write, rows: rows.length, written: blob.size, memory: await core.call('memory') };
  });
  await page.close();
  if (page.problems.length > 0) throw new Error(page.problems.join('\n'));
  return figures;
}

(async () => {
  const files = process.argv.slice(2);
  const runs = Number(process.env.RUNS || 3);
  const server = await s.startServer();
  const browser = await s.launch();
  try {
    for (const file of files) {
      const size = fs.statSync(file).size;
      const web = [];
      const cliAnalyse = [];
      const cliPrune = [];
      const out = path.join(path.dirname(file), 'bench-web-out.ged');
      for (let i = 0; i < runs; ++i) {
        cliAnalyse.push(cliSeconds(['analyse', file]));
        fs.rmSync(out, { force: true });
        cliPrune.push(cliSeconds(['prune', '--output', out, file]));
        fs.rmSync(out, { force: true });
        web.push(await browserRun(browser, server.url, file));
      }
      const analyse = median(web.map((w) => w.analyse));
      const a = median(cliAnalyse);
      console.log(`${path.basename(file)} (${(size / 1048576).toFixed(0)} MiB), median of ${runs}:`);
      const first = median(web.map((w) => w.first));
      console.log(`  browser analyse ${analyse.toFixed(2)} s (the page's first ${first.toFixed(2)} s), command line analyse ${a.toFixed(2)} s: ${(analyse / a).toFixed(2)} x (first: ${(first / a).toFixed(2)} x)`);
      console.log(`  browser rows for the lists ${median(web.map((w) => w.list)).toFixed(2)} s (${(web[0].rows / 1048576).toFixed(0)} MiB)`);
      console.log(`  browser version to share ${median(web.map((w) => w.write)).toFixed(2)} s (${(web[0].written / 1048576).toFixed(0)} MiB), command line prune --output ${median(cliPrune).toFixed(2)} s`);
      console.log(`  the core's memory in the browser: ${(Math.max(...web.map((w) => w.memory)) / 1048576).toFixed(0)} MiB`);
    }
  } finally {
    await browser.close();
    server.stop();
  }
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
