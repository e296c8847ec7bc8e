'use strict';
// What the browser tests share: the page served as `./run web` serves it, Debian's Chromium
// driven headless, downloads into a folder of the test's own, and the command-line program the
// downloads are compared with.
const { spawn, execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const puppeteer = require('puppeteer-core');

const root = path.resolve(__dirname, '..', '..');
const cli = process.env.KINSHADE_CLI || path.join(root, 'build', 'kinshade-cli');
const sharedGedcom = path.resolve(root, '..', 'shared', 'testdata', 'gedcom');
const fixture = (name) => path.join(__dirname, 'fixtures', name);

// Serves web/ on a free port; resolves to { url, stop }.
function startServer() {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', [path.join(root, 'scripts', 'serve-web')], {
      env: { ...process.env, PORT: '0' },
      stdio: ['ignore', 'pipe', 'inherit'],
    });
    server.on('error', reject);
    server.stdout.on('data', (data) => {
      const match = /http:\/\/127\.0\.0\.1:\d+\//.exec(String(data));
      if (match) resolve({ url: match[0], stop: () => server.kill() });
    });
  });
}

async function launch() {
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage'],
    protocolTimeout: 600000,
  });
}

// A page of the edition, with its downloads going to a fresh folder and anything the page's
// policy refused, or any error, kept in page.problems.
async function openPage(browser, url) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1400, height: 950 });
  page.problems = [];
  page.on('pageerror', (error) => page.problems.push(`page error: ${error.message}`));
  page.on('console', (message) => {
    if (message.type() === 'error') page.problems.push(`console: ${message.text()}`);
  });
  page.downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'kinshade-web-'));
  const session = await page.createCDPSession();
  await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: page.downloads });
  await page.goto(url);
  await page.waitForFunction(() => defaults !== null, { timeout: 60000 });
  return page;
}

// Resolves once a download of that name is complete in the page's folder.
async function downloaded(page, name, timeout = 120000) {
  const file = path.join(page.downloads, name);
  const start = Date.now();
  while (Date.now() - start < timeout) {
    if (fs.existsSync(file) && !fs.existsSync(`${file}.crdownload`)) {
      return fs.readFileSync(file);
    }
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  throw new Error(`no download ${name} in ${page.downloads}`);
}

// The command line's version to share of a copy of file, with the options given as arguments.
function cliShared(file, args) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kinshade-cli-'));
  const copy = path.join(dir, path.basename(file));
  fs.copyFileSync(file, copy);
  const out = path.join(dir, 'out.ged');
  try {
    execFileSync(cli, ['prune', ...args, '--output', out, copy], { stdio: ['ignore', 'ignore', 'pipe'] });
    return fs.readFileSync(out);
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

module.exports = { root, cli, sharedGedcom, fixture, startServer, launch, openPage, downloaded, cliShared };
