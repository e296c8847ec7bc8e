'use strict';
// The core, run away from the page so that the page stays responsive: it reads the chosen file
// in pieces as it goes (never the whole file at once), and hands the version to share to the
// page in pieces as it is written. Nothing here reaches the network: the page's policy forbids
// it, and fetch is taken away besides.
self.fetch = undefined;

let core = null;
const coreReady = KinshadeModule({
  onPassProgress(what, done, total) {
    postMessage({ kind: 'progress', what, done, total });
  },
  onChunk(bytes) {
    postMessage({ kind: 'chunk', bytes }, [bytes.buffer]);
  },
}).then((module) => {
  core = module;
});

let mounted = false;

// The browser reads a File slowly in small pieces (each read a round trip to where the file is
// kept): the core's reads are served from pieces of kReadAhead bytes, read once each.
const kReadAhead = 32 << 20;
let readAheadAdded = false;

function addReadAhead() {
  const workerfs = core.FS.filesystems.WORKERFS;
  const plainRead = workerfs.stream_ops.read;
  const reader = new FileReaderSync();
  workerfs.stream_ops.read = (stream, buffer, offset, length, position) => {
    const node = stream.node;
    const count = Math.max(0, Math.min(length, node.size - position));
    if (count === 0) return 0;
    if (count >= kReadAhead) return plainRead(stream, buffer, offset, length, position);
    let piece = node.readAhead;
    if (!piece || position < piece.start || position + count > piece.start + piece.bytes.length) {
      const end = Math.min(node.size, position + kReadAhead);
      piece = node.readAhead = {
        start: position,
        bytes: new Uint8Array(reader.readAsArrayBuffer(node.contents.slice(position, end))),
      };
    }
    buffer.set(piece.bytes.subarray(position - piece.start, position - piece.start + count), offset);
    return count;
  };
  readAheadAdded = true;
}

// The chosen file under /in, read through the browser's File as the core asks for its bytes.
function mount(file) {
  const FS = core.FS;
  if (!readAheadAdded) addReadAhead();
  if (mounted) {
    FS.chdir('/');
    FS.unmount('/in');
  } else {
    FS.mkdir('/in');
  }
  FS.mount(FS.filesystems.WORKERFS, { files: [file] }, '/in');
  mounted = true;
  FS.chdir('/in');
}

// Calls a function of the core that answers with JSON text.
function answer(name, types, args) {
  const pointer = core.ccall(name, 'number', types, args) >>> 0;
  const result = JSON.parse(core.UTF8ToString(pointer));
  if (result && result.error !== undefined) throw new Error(result.error);
  return result;
}

const calls = {
  // The size of the core's memory, in bytes (it grows as needed and never shrinks).
  memory() {
    return core.HEAPU8.length;
  },
  defaults() {
    return answer('ks_defaults', [], []);
  },
  analyse({ file, options }) {
    mount(file);
    return answer('ks_analyse', ['string', 'string'], [file.name, JSON.stringify(options)]);
  },
  rows() {
    const start = core._ks_rows() >>> 0;
    const size = core._ks_rows_size();
    return core.HEAPU8.slice(start, start + size);
  },
  move({ identifiers, toLiving }) {
    return identifiers.map((id) => core.ccall('ks_move', 'number', ['string', 'number'], [id, toLiving ? 1 : 0]) === 1);
  },
  details({ position, moved }) {
    return answer('ks_details', ['number', 'number'], [position, moved ? 1 : 0]);
  },
  mentions() {
    return answer('ks_mentions', [], []);
  },
  writeShared() {
    return answer('ks_write_shared', [], []);
  },
  writeReport() {
    return answer('ks_write_report', [], []);
  },
};

onmessage = async (event) => {
  await coreReady;
  const { id, call, args } = event.data;
  try {
    const result = calls[call](args || {});
    const transfer = result instanceof Uint8Array ? [result.buffer] : [];
    postMessage({ kind: 'answer', id, result }, transfer);
  } catch (error) {
    postMessage({ kind: 'answer', id, error: String(error.message || error) });
  }
};
