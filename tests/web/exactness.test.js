'use strict';
// The version to share that the page makes is byte for byte the command line's `prune --output`
// with the same options and moves, for every shared GEDCOM file in every option set that
// tests/scripts/compare-cli compares two builds in.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const s = require('./support');

// The option sets, read from compare-cli so that both comparisons cover the same ones.
function optionSets() {
  const script = fs.readFileSync(path.join(s.root, 'tests', 'scripts', 'compare-cli'), 'utf8');
  const block = /OPTION_SETS=\(([\s\S]*?)\n\)/.exec(script)[1];
  return [...block.matchAll(/"([^"]*)"/g)].map((m) => m[1]);
}

// "--names initials --remove" as the page's options.
function pageOptions(args) {
  const options = {};
  const words = args.split(/\s+/).filter(Boolean);
  for (let i = 0; i < words.length; ++i) {
    const name = words[i].replace(/^--/, '');
    if (i + 1 < words.length && !words[i + 1].startsWith('--')) options[name] = words[++i];
    else options[name] = true;
  }
  return options;
}

// In the page: analyses the bytes under name, makes the moves, and returns the version to share
// (base64) or the error.
async function shared(page, name, base64, options, moves) {
  return page.evaluate(
    async (name, base64, options, moves) => {
      const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
      const file = new File([bytes], name);
      try {
        await core.call('analyse', { file, options: { ...defaults, ...options } });
        for (const [id, toLiving] of moves) await core.call('move', { identifiers: [id], toLiving });
        const parts = [];
        core.onChunk = (chunk) => parts.push(chunk);
        await core.call('writeShared');
        core.onChunk = null;
        const buffer = new Uint8Array(await new Blob(parts).arrayBuffer());
        let text = '';
        for (let i = 0; i < buffer.length; i += 0x8000) text += String.fromCharCode(...buffer.subarray(i, i + 0x8000));
        return { bytes: btoa(text) };
      } catch (error) {
        return { error: error.message };
      }
    },
    name,
    base64,
    options,
    moves,
  );
}

// One person the rules publish and one they withhold, as moves both ways.
function someMoves(file) {
  const { execFileSync } = require('node:child_process');
  let listing;
  try {
    listing = execFileSync(s.cli, ['analyse', file], { stdio: ['ignore', 'pipe', 'ignore'] }).toString('latin1');
  } catch {
    return [];
  }
  const rows = listing.split('\n').map((line) => line.split('\t')).filter((f) => f.length > 2);
  const other = rows.find((f) => f[0] === '-');
  const living = rows.find((f) => f[0] === 'L');
  const moves = [];
  if (other) moves.push([other[1], true]);
  if (living) moves.push([living[1], false]);
  return moves;
}

test('the download equals the command line output for every shared file and option set', { timeout: 1800000 }, async (t) => {
  if (!fs.existsSync(s.sharedGedcom)) {
    t.skip(`the shared GEDCOM folder ${s.sharedGedcom} is absent (it exists only in CI and dev setups)`);
    return;
  }
  const files = fs.readdirSync(s.sharedGedcom).filter((name) => /\.ged$/i.test(name)).sort();
  const server = await s.startServer();
  const browser = await s.launch();
  const failures = [];
  let compared = 0;
  try {
    const page = await s.openPage(browser, server.url);
    for (const name of files) {
      const file = path.join(s.sharedGedcom, name);
      const base64 = fs.readFileSync(file).toString('base64');
      const runs = optionSets().map((args) => ({ args, moves: [] }));
      runs.push({ args: '', moves: someMoves(file) });
      for (const { args, moves } of runs) {
        const cliArgs = [...args.split(/\s+/).filter(Boolean)];
        for (const [id, toLiving] of moves) cliArgs.push(toLiving ? '--living' : '--not-living', id);
        let expected = null;
        try {
          expected = s.cliShared(file, cliArgs);
        } catch {
          expected = null; // the command refuses the file: so must the page
        }
        const got = await shared(page, name, base64, pageOptions(args), moves);
        const what = `${name} [${cliArgs.join(' ')}]`;
        if (expected === null) {
          if (got.error === undefined) failures.push(`${what}: the command refused the file, the page wrote it`);
        } else if (got.error !== undefined) {
          failures.push(`${what}: the page failed: ${got.error}`);
        } else if (!Buffer.from(got.bytes, 'base64').equals(expected)) {
          failures.push(`${what}: the bytes differ`);
        }
        ++compared;
      }
    }
    assert.deepStrictEqual(page.problems, []);
  } finally {
    await browser.close();
    server.stop();
  }
  t.diagnostic(`${compared} runs over ${files.length} files compared`);
  assert.deepStrictEqual(failures, []);
});
