'use strict';
// The wizard in the browser: the options page, the review of the two lists, the version to share.
// The core runs in a worker (worker.js); this page only shows what it answers.

const $ = (id) => document.getElementById(id);
const kStoredOptions = 'kinshade.options';
const kBusyDelay = 300; // ms before a pass shows its progress

// ----------------------------------------------------------------------------------------------
// The worker and the calls to it.

class Core {
  constructor() {
    this.onProgress = null;
    this.onChunk = null;
    this.start();
  }

  start() {
    // Made from a blob so that the worker keeps this page's policy (no network); it loads the
    // core and its own script from beside this page.
    const base = new URL('.', document.baseURI).href;
    const source = `importScripts(${JSON.stringify(`${base}kinshade.js`)}, ${JSON.stringify(`${base}worker.js`)});`;
    const url = URL.createObjectURL(new Blob([source], { type: 'text/javascript' }));
    this.worker = new Worker(url);
    URL.revokeObjectURL(url);
    this.waiting = new Map();
    this.nextId = 1;
    this.worker.onmessage = (event) => this.message(event.data);
    this.worker.onerror = (event) => {
      event.preventDefault();
      this.failAll(new Error(event.message || 'the page could not start its worker'));
    };
  }

  // Stops whatever runs (Cancel) and starts afresh: the worker's state is gone.
  restart() {
    this.worker.terminate();
    this.failAll(Object.assign(new Error('Cancelled'), { cancelled: true }));
    this.start();
  }

  failAll(error) {
    for (const waiting of this.waiting.values()) waiting.reject(error);
    this.waiting.clear();
  }

  call(call, args) {
    return new Promise((resolve, reject) => {
      const id = this.nextId++;
      this.waiting.set(id, { resolve, reject });
      this.worker.postMessage({ id, call, args });
    });
  }

  message(data) {
    if (data.kind === 'progress') {
      if (this.onProgress) this.onProgress(data);
    } else if (data.kind === 'chunk') {
      if (this.onChunk) this.onChunk(data.bytes);
    } else {
      const waiting = this.waiting.get(data.id);
      if (!waiting) return;
      this.waiting.delete(data.id);
      if (data.error !== undefined) waiting.reject(new Error(data.error));
      else waiting.resolve(data.result);
    }
  }
}

const core = new Core();

// Runs a call with the progress dialog (after a moment) and Cancel; step names the work.
async function busy(step, call, args, onChunk) {
  const dialog = $('busy');
  const bar = $('busy-bar');
  $('busy-title').textContent = step;
  bar.removeAttribute('value');
  const timer = setTimeout(() => {
    dialog.hidden = false;
    $('cancel-button').focus();
  }, kBusyDelay);
  core.onProgress = ({ what, done, total }) => {
    if (what) $('busy-title').textContent = what;
    if (total > 0) {
      bar.max = total;
      bar.value = done;
    }
  };
  core.onChunk = onChunk || null;
  const focused = document.activeElement;
  try {
    return await core.call(call, args);
  } finally {
    clearTimeout(timer);
    core.onProgress = null;
    core.onChunk = null;
    if (!dialog.hidden) {
      dialog.hidden = true;
      if (focused && document.contains(focused)) focused.focus();
    }
  }
}

$('cancel-button').addEventListener('click', () => core.restart());

// A question with OK and Cancel; true for OK.
function confirmDialog(text) {
  return new Promise((resolve) => {
    const dialog = $('confirm');
    $('confirm-text').textContent = text;
    dialog.hidden = false;
    const focused = document.activeElement;
    $('confirm-ok').focus();
    const close = (answer) => {
      dialog.hidden = true;
      $('confirm-ok').onclick = null;
      $('confirm-cancel').onclick = null;
      dialog.onkeydown = null;
      if (focused) focused.focus();
      resolve(answer);
    };
    $('confirm-ok').onclick = () => close(true);
    $('confirm-cancel').onclick = () => close(false);
    dialog.onkeydown = (event) => {
      if (event.key === 'Escape') close(false);
      if (event.key === 'Tab') {
        // Focus stays in the question.
        event.preventDefault();
        (document.activeElement === $('confirm-ok') ? $('confirm-cancel') : $('confirm-ok')).focus();
      }
    };
  });
}

function showPage(id) {
  for (const page of ['options-page', 'review-page', 'summary-page']) $(page).hidden = page !== id;
}

// Offers bytes (a Blob) as a download under name.
function download(blob, name, link) {
  const anchor = link || document.createElement('a');
  if (anchor.href.startsWith('blob:')) URL.revokeObjectURL(anchor.href);
  anchor.href = URL.createObjectURL(blob);
  anchor.download = name;
  if (!link) {
    anchor.click();
    setTimeout(() => URL.revokeObjectURL(anchor.href), 60000);
  }
}

// ----------------------------------------------------------------------------------------------
// The options page.

const form = $('options-form');
let chosenFile = null;
let defaults = null;

function storedOptions() {
  try {
    return JSON.parse(localStorage.getItem(kStoredOptions) || '{}');
  } catch {
    return {};
  }
}

function showOptions(options) {
  form.elements['birth-year'].value = options['birth-year'];
  form.elements['family-year'].value = options['family-year'];
  for (const name of ['undated-living', 'cautious', 'dateless-death', 'alive-note', 'inweb', 'drop-living-only', 'mask-mentions']) {
    form.elements[name].checked = Boolean(options[name]);
  }
  form.elements.keep.checked = !options.remove;
  for (const radio of form.querySelectorAll('input[name=names]')) radio.checked = radio.value === options.names;
  enableNames();
}

function readOptions() {
  const options = { ...defaults };
  options['birth-year'] = form.elements['birth-year'].value.trim();
  options['family-year'] = form.elements['family-year'].value.trim();
  for (const name of ['undated-living', 'cautious', 'dateless-death', 'alive-note', 'inweb', 'drop-living-only', 'mask-mentions']) {
    options[name] = form.elements[name].checked;
  }
  options.remove = !form.elements.keep.checked;
  const names = form.querySelector('input[name=names]:checked');
  options.names = names ? names.value : defaults.names;
  return options;
}

// Names are written only for the living who stay.
function enableNames() {
  const keep = form.elements.keep.checked;
  for (const radio of form.querySelectorAll('input[name=names]')) radio.disabled = !keep;
}

form.addEventListener('change', () => {
  enableNames();
  if (defaults) localStorage.setItem(kStoredOptions, JSON.stringify(readOptions()));
});

function chooseFile(file) {
  chosenFile = file;
  $('file-name').textContent = file ? `${file.name} (${file.size.toLocaleString('en')} bytes)` : '';
  $('next-button').disabled = !file || !defaults;
  $('options-error').textContent = '';
}

$('file-input').addEventListener('change', (event) => chooseFile(event.target.files[0] || null));
const dropZone = $('file-group');
dropZone.addEventListener('dragover', (event) => {
  event.preventDefault();
  dropZone.classList.add('dropping');
});
dropZone.addEventListener('dragleave', () => dropZone.classList.remove('dropping'));
dropZone.addEventListener('drop', (event) => {
  event.preventDefault();
  dropZone.classList.remove('dropping');
  const file = event.dataTransfer.files[0];
  if (file) chooseFile(file);
});
// A file dropped anywhere else is not opened by the browser in place of the page.
window.addEventListener('dragover', (event) => event.preventDefault());
window.addEventListener('drop', (event) => event.preventDefault());

form.addEventListener('submit', async (event) => {
  event.preventDefault();
  const options = readOptions();
  for (const name of ['birth-year', 'family-year']) {
    if (!/^[0-9]{1,4}$/.test(options[name]) || Number(options[name]) < 1) {
      $('options-error').textContent = `"${options[name]}" is not a year`;
      form.elements[name].focus();
      return;
    }
  }
  localStorage.setItem(kStoredOptions, JSON.stringify(options));
  await analyse(options);
});

// ----------------------------------------------------------------------------------------------
// The review.

let review = null; // what the lists show; see loadReview
const collator = new Intl.Collator(undefined, { sensitivity: 'base', numeric: true });

function compareIdentifiers(a, b) {
  return collator.compare(a, b);
}

// Reads the rows the core made: fields by TAB, people by LF, bytes as they are.
function parseRows(bytes, characterSet) {
  const text = new TextDecoder('x-user-defined').decode(bytes);
  const lines = text.split('\n');
  lines.pop(); // after the last LF
  const count = lines.length;
  const r = {
    characterSet,
    count,
    ids: new Array(count),
    names: new Array(count),
    born: new Array(count),
    died: new Array(count),
    reasons: new Array(count),
    bornKeys: new Array(count),
    diedKeys: new Array(count),
    groups: new Uint8Array(count),
    exists: new Uint8Array(count),
    judged: new Uint8Array(count),
    living: new Uint8Array(count),
    cautioned: new Uint8Array(count),
    moved: new Uint8Array(count),
    shown: new Array(count), // the names as shown, made when first needed
    folded: null, // what the search looks in
  };
  for (let i = 0; i < count; ++i) {
    const line = lines[i];
    if (line === '') continue;
    const f = line.split('\t');
    r.exists[i] = 1;
    r.ids[i] = f[0];
    r.names[i] = f[1];
    r.born[i] = f[2];
    r.died[i] = f[3];
    r.reasons[i] = f[4];
    const flags = f[5];
    r.judged[i] = r.living[i] = flags.includes('L') ? 1 : 0;
    r.cautioned[i] = flags.includes('C') ? 1 : 0;
    r.groups[i] = flags.charCodeAt(flags.length - 1) - 48;
    r.bornKeys[i] = f[6];
    r.diedKeys[i] = f[7];
  }
  return r;
}

function shownName(position) {
  const r = review.rows;
  return (r.shown[position] ??= Charsets.simplified(r.names[position], r.characterSet));
}
const shownText = (raw) => Charsets.simplified(raw, review.rows.characterSet);

function reasonOf(position) {
  const r = review.rows;
  return r.moved[position] ? 'moved by hand' : shownText(r.reasons[position]);
}

function compareKeys(a, b) {
  if (a === b) return 0;
  if (a === '') return 1; // no date: last
  if (b === '') return -1;
  return a < b ? -1 : 1;
}

// All people in the order of a column, cached per column and direction.
function orderOf(column, ascending) {
  const key = `${column}${ascending ? '+' : '-'}`;
  if (review.orders.has(key)) return review.orders.get(key);
  const r = review.rows;
  const positions = [];
  for (let i = 0; i < r.count; ++i) if (r.exists[i]) positions.push(i);
  const byName = (a, b) => collator.compare(shownName(a), shownName(b)) || compareIdentifiers(r.ids[a], r.ids[b]) || a - b;
  const sign = ascending ? 1 : -1;
  let compare;
  if (column === 0) {
    positions.forEach(shownName);
    compare = (a, b) => sign * byName(a, b);
  } else if (column === 1 || column === 2) {
    const keys = column === 1 ? r.bornKeys : r.diedKeys;
    // Rows without a date last either way.
    compare = (a, b) => {
      if ((keys[a] === '') !== (keys[b] === '')) return keys[a] === '' ? 1 : -1;
      return sign * compareKeys(keys[a], keys[b]) || byName(a, b);
    };
  } else if (column === 3) {
    compare = (a, b) => sign * (compareIdentifiers(r.ids[a], r.ids[b]) || a - b);
  } else {
    const words = new Map();
    const reason = (p) => {
      let w = words.get(p);
      if (w === undefined) words.set(p, (w = reasonOf(p)));
      return w;
    };
    compare = (a, b) => sign * (collator.compare(reason(a), reason(b)) || compareKeys(r.bornKeys[a], r.bornKeys[b])) || byName(a, b);
  }
  positions.sort(compare);
  if (column !== 4) review.orders.set(key, positions); // the reasons change with the moves
  return positions;
}

function fold(text) {
  return text.normalize('NFD').replace(/\p{M}/gu, '').toLowerCase();
}

function searchWords() {
  return fold($('search-box').value).split(/\s+/).filter(Boolean);
}

function matches(position, words) {
  const r = review.rows;
  if (words.length === 0) return true;
  if (!r.folded) r.folded = new Array(r.count);
  const text = (r.folded[position] ??= fold(`${shownName(position)} ${shownText(r.ids[position])}`));
  return words.every((word) => text.includes(word));
}

function refreshList(list, living) {
  const r = review.rows;
  const words = searchWords();
  const order = orderOf(list.sort.column, list.sort.ascending);
  const shown = order.filter((p) => r.living[p] === living && matches(p, words));
  list.show(shown);
  let all = 0;
  let cautioned = 0;
  for (let i = 0; i < r.count; ++i) {
    if (r.exists[i] && r.living[i] === living) {
      ++all;
      if (r.cautioned[i]) ++cautioned;
    }
  }
  let counts = words.length > 0 ? `${shown.length} of ${all}` : `${all}`;
  if (!living && cautioned > 0) counts += `, ${cautioned} may be living`;
  $(living ? 'living-heading' : 'other-heading').textContent = `${living ? 'Living Individuals' : 'Other Individuals'} (${counts})`;
  if (!living) {
    review.otherCautioned = cautioned;
    $('move-cautioned').disabled = cautioned === 0;
  }
}

function refreshLists() {
  refreshList(review.livingList, 1);
  refreshList(review.otherList, 0);
  $('undo').disabled = review.undo.length === 0;
}

const listOwner = (living) => ({
  cells(position) {
    const r = review.rows;
    const name = shownName(position);
    const id = shownText(r.ids[position]);
    const moved = r.moved[position] === 1;
    return {
      cells: [name, shownText(r.born[position]), shownText(r.died[position]), id, reasonOf(position)],
      cautioned: !living && r.cautioned[position] === 1,
      moved,
      title: `${name} (${id})${!living && r.cautioned[position] ? '\nMay be living' : ''}${moved ? '\nMoved here by hand' : ''}`,
    };
  },
  sortBy(list) {
    refreshList(list, living);
  },
  selectionChanged(list) {
    (living ? review.otherList : review.livingList).clearSelection();
    const position = list.focusIndex >= 0 ? list.positions[list.focusIndex] : undefined;
    showDetails(position);
  },
  activate() {
    moveSelected(!living);
  },
});

// Moves people between the lists, in the core first; one step of Undo.
async function move(positions, toLiving, remember = true) {
  const r = review.rows;
  const ids = [...new Set(positions.map((p) => r.ids[p]))];
  const done = await core.call('move', { identifiers: ids, toLiving });
  const moved = new Set(ids.filter((id, i) => done[i]));
  // Records that share an identifier go together: the output treats them alike.
  const affected = [];
  for (const p of positions) {
    for (const q of review.sameId.get(r.ids[p]) || [p]) {
      if (moved.has(r.ids[q]) && r.living[q] !== (toLiving ? 1 : 0)) {
        r.living[q] = toLiving ? 1 : 0;
        r.moved[q] = r.living[q] !== r.judged[q] ? 1 : 0;
        affected.push(q);
      }
    }
  }
  if (affected.length === 0) return;
  if (remember) review.undo.push({ positions: affected, toLiving });
  review.mentionsDue = true;
  refreshLists();
  showDetails(review.detailsFor);
  scheduleMentions();
}

function moveSelected(toLiving) {
  const from = toLiving ? review.otherList : review.livingList;
  const positions = from.selectedPositions();
  if (positions.length > 0) return move(positions, toLiving);
  return undefined;
}

async function undo() {
  const last = review.undo.pop();
  if (!last) return;
  await move(last.positions, !last.toLiving, false);
  refreshLists();
}

$('to-other').addEventListener('click', () => moveSelected(false));
$('to-living').addEventListener('click', () => moveSelected(true));
$('undo').addEventListener('click', undo);
$('move-cautioned').addEventListener('click', () => {
  const r = review.rows;
  const positions = [];
  for (let i = 0; i < r.count; ++i) if (r.exists[i] && !r.living[i] && r.cautioned[i]) positions.push(i);
  if (positions.length > 0) move(positions, true);
});
document.addEventListener('keydown', (event) => {
  if (!$('review-page').hidden && (event.ctrlKey || event.metaKey) && event.key === 'z' && event.target.id !== 'search-box') {
    event.preventDefault();
    undo();
  }
});
let searchTimer = null;
$('search-box').addEventListener('input', () => {
  clearTimeout(searchTimer);
  searchTimer = setTimeout(refreshLists, 150);
});

function element(tag, text, className) {
  const made = document.createElement(tag);
  if (text !== undefined) made.textContent = text;
  if (className) made.className = className;
  return made;
}

let detailsAsked = 0;
async function showDetails(position) {
  review.detailsFor = position;
  const body = $('details-body');
  if (position === undefined) {
    body.replaceChildren(element('p', 'Select a person to see why they are in their list and how the output will hold them.', 'hint'));
    return;
  }
  const asked = ++detailsAsked;
  const r = review.rows;
  let details;
  try {
    details = await core.call('details', { position, moved: r.moved[position] === 1 });
  } catch (error) {
    details = { failed: error.message };
  }
  if (asked !== detailsAsked) return; // another person was chosen meanwhile
  const why = element('div', undefined, 'why');
  const title = element('p');
  title.append(element('b', shownName(position)), ` (${shownText(r.ids[position])})`);
  why.append(title);
  if (details.failed !== undefined) {
    why.append(element('p', details.failed));
    body.replaceChildren(why);
    return;
  }
  why.append(element('p', `${r.living[position] ? 'In the living list: ' : 'In the other list: '}${shownText(details.reason)}`));
  const dates = [];
  if (details.born) dates.push(`Born ${shownText(details.born)}`);
  if (details.died) dates.push(`Died ${shownText(details.died)}`);
  if (details.married) dates.push(`Married or divorced ${shownText(details.married)}`);
  if (dates.length > 0) why.append(element('p', dates.join(' \u00B7 ')));
  if (details.signs.length > 0) {
    why.append(element('p', 'May be living:'));
    const list = element('ul');
    for (const sign of details.signs) list.append(element('li', shownText(sign)));
    why.append(list);
  }
  if (details.named.length > 0) {
    why.append(element('p', `Named in published notes: ${details.named.map(shownText).join(', ')}`));
  }
  const output = element('div', undefined, 'output');
  if (details.outputError !== undefined) {
    output.append(element('p', `In the output: cannot be shown: ${details.outputError}`));
  } else if (details.output === null) {
    output.append(element('p', 'In the output: removed'));
  } else {
    output.append(element('p', 'In the output: '));
    const text = Charsets.display(details.output, r.characterSet).replace(/\r\n/g, '\n').trim();
    output.append(element('pre', text));
  }
  body.replaceChildren(why, output);
}

function showWarnings() {
  const r = review.rows;
  const lines = review.analysis.warnings.map((w) => `line ${w.line}: ${Charsets.display(w.message, r.characterSet)}`);
  const more = review.analysis.warningCount - review.analysis.warnings.length;
  if (more > 0) lines.push(`${more} more warnings of the reader are not listed.`);
  for (const [id, positions] of review.sameId) {
    lines.push(`${positions.length} records have the identifier ${shownText(id)}: the output treats them alike, so moving one moves ${positions.length === 2 ? 'both' : 'them all'}.`);
  }
  if (review.mentionsError) lines.push(`Names of living people in notes could not be looked for: ${review.mentionsError}`);
  for (const m of review.mentions) {
    lines.push(`${shownName(m.position)} (${shownText(m.identifier)}), living, is named in a published note: "${Charsets.display(m.written, r.characterSet).replace(/\n/g, ' ')}" in ${shownText(m.place)}.`);
  }
  const count = more + review.analysis.warnings.length + review.sameId.size + review.mentions.length;
  $('warnings-title').textContent = count > 0 ? `Warnings (${count})` : 'No warnings';
  $('warnings-list').textContent = lines.join('\n');
}

let mentionsTimer = null;
function scheduleMentions() {
  clearTimeout(mentionsTimer);
  mentionsTimer = setTimeout(findMentions, 400);
}

async function findMentions() {
  if (!review || !review.mentionsDue) return;
  review.mentionsDue = false;
  try {
    review.mentions = await busy('Looking for living people named in notes', 'mentions');
    review.mentionsError = '';
  } catch (error) {
    if (error.cancelled) {
      await reopen();
      review.mentionsError = 'Cancelled';
    } else {
      review.mentionsError = error.message;
    }
    review.mentions = [];
  }
  showWarnings();
  showDetails(review.detailsFor);
}

// After a cancelled pass the worker starts afresh: the same file is analysed again and the moves
// made again, so that the review goes on where it was.
async function reopen() {
  await busy('Analysing', 'analyse', { file: review.file, options: review.options });
  const r = review.rows;
  for (const toLiving of [true, false]) {
    const ids = [];
    for (let i = 0; i < r.count; ++i) if (r.moved[i] && r.living[i] === (toLiving ? 1 : 0)) ids.push(r.ids[i]);
    if (ids.length > 0) await core.call('move', { identifiers: ids, toLiving });
  }
}

async function analyse(options) {
  const earlier = review && review.file === chosenFile ? review : null;
  let analysis;
  let bytes;
  try {
    analysis = await busy('Analysing', 'analyse', { file: chosenFile, options });
    bytes = await busy('Listing the people', 'rows');
  } catch (error) {
    if (!error.cancelled) $('options-error').textContent = Charsets.display(error.message, '');
    else $('options-error').textContent = 'Cancelled';
    review = null;
    return;
  }
  const rows = parseRows(bytes, Charsets.display(analysis.characterSet, ''));
  const sameId = new Map();
  const first = new Map();
  for (let i = 0; i < rows.count; ++i) {
    if (!rows.exists[i]) continue;
    const id = rows.ids[i];
    if (first.has(id)) sameId.set(id, [...(sameId.get(id) || [first.get(id)]), i]);
    else first.set(id, i);
  }
  review = {
    file: chosenFile,
    options,
    analysis,
    rows,
    sameId,
    orders: new Map(),
    undo: [],
    mentions: [],
    mentionsError: '',
    mentionsDue: true,
    detailsFor: undefined,
    livingList: review ? review.livingList : null,
    otherList: review ? review.otherList : null,
  };
  if (!review.livingList) {
    review.livingList = new RowList($('living-list'), 'living-heading', listOwner(1));
    review.otherList = new RowList($('other-list'), 'other-heading', listOwner(0));
  }
  review.livingList.clearSelection();
  review.otherList.clearSelection();
  $('search-box').value = '';
  showPage('review-page');
  if (earlier) await makeMovesAgain(earlier);
  refreshLists();
  showDetails(undefined);
  showWarnings();
  $('living-list-grid').focus();
  await findMentions();
}

// A new analysis of the same file keeps the moves of the last review.
async function makeMovesAgain(earlier) {
  const before = earlier.rows;
  const r = review.rows;
  const index = new Map();
  for (let i = 0; i < r.count; ++i) if (r.exists[i]) index.set(r.ids[i], i);
  for (const toLiving of [1, 0]) {
    const positions = [];
    for (let i = 0; i < before.count; ++i) {
      if (before.moved[i] && before.living[i] === toLiving && index.has(before.ids[i])) {
        const p = index.get(before.ids[i]);
        if (r.living[p] !== toLiving) positions.push(p);
      }
    }
    if (positions.length > 0) await move(positions, toLiving === 1, false);
  }
}

$('back-button').addEventListener('click', () => {
  showPage('options-page');
  $('next-button').focus();
});

// The chosen file's name without its extension, which the downloads are named after.
function fileStem() {
  const name = review.file.name;
  const dot = name.lastIndexOf('.');
  return dot > 0 ? name.slice(0, dot) : name;
}

const sharedName = () => `${fileStem()}-shared.ged`;

const people = (count, one, many) => `${count} ${count === 1 ? one : many}`;

function summaryText() {
  const r = review.rows;
  let living = 0;
  let all = 0;
  let moved = 0;
  for (let i = 0; i < r.count; ++i) {
    if (!r.exists[i]) continue;
    ++all;
    living += r.living[i];
    moved += r.moved[i];
  }
  const removes = review.options.remove;
  let text = `Ready to write the version of ${review.file.name} to share.\n\n`;
  text += people(living, 'living person', 'living people') + (removes ? ' will be removed, with every pointer to them.\n' : ' will be masked: details withheld.\n');
  text += `${people(all - living, 'person', 'people')} will be published in full.\n`;
  const may = review.otherCautioned;
  if (may !== 0) {
    text += `Of those, ${may} may be living: ${may === 1 ? 'a sign' : 'signs'} of being alive that the rules do not count. "Move all who may be living" withholds them too.\n`;
  }
  if (moved !== 0) text += `This includes your moves between the lists: ${people(moved, 'person', 'people')} moved.\n`;
  if (review.options['drop-living-only']) text += 'Notes, sources and media that only living people refer to will be left out.\n';
  text += `\nYour own file stays as it is: the version to share is downloaded as ${sharedName()}.`;
  return text;
}

$('finish-button').addEventListener('click', async () => {
  if (!(await confirmDialog(summaryText()))) return;
  const parts = [];
  let counts;
  try {
    counts = await busy('Writing', 'writeShared', {}, (bytes) => parts.push(bytes));
  } catch (error) {
    if (error.cancelled) {
      await reopen().catch(() => {});
      return;
    }
    await confirmDialog(`The version to share could not be written: ${Charsets.display(error.message, '')}`);
    return;
  }
  const blob = new Blob(parts, { type: 'text/plain' });
  const name = sharedName();
  let text = `The file to share is\n${name}\n\nYour original is\n${review.file.name}, untouched\n\n`;
  text += review.options.remove ? 'Records removed (the living, and families of the living only): ' : 'Living people masked: ';
  text += String(review.options.remove ? counts.removed : counts.masked);
  if (counts.livingOnly !== 0) text += `\nNotes, sources and media left out: ${counts.livingOnly}`;
  $('summary-text').textContent = text;
  download(blob, name, $('download-link'));
  $('download-link').textContent = `Download ${name}`;
  showPage('summary-page');
  $('download-link').focus();
});

$('report-button').addEventListener('click', async () => {
  const parts = [];
  try {
    await busy('Writing', 'writeReport', {}, (bytes) => parts.push(bytes));
  } catch (error) {
    if (error.cancelled) await reopen().catch(() => {});
    return;
  }
  download(new Blob(parts, { type: 'application/json' }), `${fileStem()}-report.json`);
});

$('summary-back').addEventListener('click', () => {
  showPage('review-page');
  $('finish-button').focus();
});
$('start-again').addEventListener('click', () => {
  showPage('options-page');
  $('file-input').focus();
});

// ----------------------------------------------------------------------------------------------
// Start: the options as last used, over the core's defaults.

(async () => {
  try {
    defaults = await core.call('defaults');
  } catch (error) {
    $('options-error').textContent = `The page could not start: ${error.message}`;
    return;
  }
  showOptions({ ...defaults, ...storedOptions() });
  chooseFile(chosenFile);
})();
