'use strict';
// The file's bytes as text, the way the desktop wizard shows them: ASCII as it is; ANSEL, the
// Windows, IBM PC and Macintosh sets where the header names them and the bytes fit; otherwise
// UTF-8 where valid, else Windows-1252. Bytes come as a string of one character per byte.
const Charsets = (() => {
  // ANSEL 0xA1-0xCF: spacing letters and signs (0: no character).
  const anselSpacing = [
    0x0141, 0x00D8, 0x0110, 0x00DE, 0x00C6, 0x0152, 0x02B9, 0x00B7,
    0x266D, 0x00AE, 0x00B1, 0x01A0, 0x01AF, 0x02BC, 0,
    0x02BB, 0x0142, 0x00F8, 0x0111, 0x00FE, 0x00E6, 0x0153, 0x02BA,
    0x0131, 0x00A3, 0x00F0, 0, 0x01A1, 0x01B0, 0x25A1, 0x25A0,
    0x00B0, 0x2113, 0x2117, 0x00A9, 0x266F, 0x00BF, 0x00A1, 0x00DF,
    0x20AC, 0, 0, 0, 0, 0x0065, 0, 0x00DF,
  ];
  // ANSEL 0xE0-0xFE: combining marks, written before their letter.
  const anselCombining = [
    0x0309, 0x0300, 0x0301, 0x0302, 0x0303, 0x0304, 0x0306, 0x0307,
    0x0308, 0x030C, 0x030A, 0xFE20, 0xFE21, 0x0315, 0x030B, 0x0310,
    0x0327, 0x0328, 0x0323, 0x0324, 0x0325, 0x0333, 0x0332, 0x0326,
    0x031C, 0x032E, 0xFE22, 0xFE23, 0, 0, 0x0313,
  ];
  // IBM PC (code page 437) 0x80-0xFF.
  const cp437High =
    '\u00C7\u00FC\u00E9\u00E2\u00E4\u00E0\u00E5\u00E7\u00EA\u00EB\u00E8\u00EF\u00EE\u00EC\u00C4\u00C5\u00C9\u00E6\u00C6\u00F4\u00F6\u00F2\u00FB\u00F9\u00FF\u00D6\u00DC\u00A2\u00A3\u00A5\u20A7\u0192\u00E1\u00ED\u00F3\u00FA\u00F1\u00D1\u00AA\u00BA\u00BF\u2310\u00AC\u00BD\u00BC\u00A1\u00AB\u00BB\u2591\u2592\u2593\u2502\u2524\u2561\u2562\u2556\u2555\u2563\u2551\u2557\u255D\u255C\u255B\u2510\u2514\u2534\u252C\u251C\u2500\u253C\u255E\u255F\u255A\u2554\u2569\u2566\u2560\u2550\u256C\u2567\u2568\u2564\u2565\u2559\u2558\u2552\u2553\u256B\u256A\u2518\u250C\u2588\u2584\u258C\u2590\u2580\u03B1\u00DF\u0393\u03C0\u03A3\u03C3\u00B5\u03C4\u03A6\u0398\u03A9\u03B4\u221E\u03C6\u03B5\u2229\u2261\u00B1\u2265\u2264\u2320\u2321\u00F7\u2248\u00B0\u2219\u00B7\u221A\u207F\u00B2\u25A0\u00A0';
  const decoders = {};
  const decoder = (label) => (decoders[label] ||= new TextDecoder(label, { fatal: label === 'utf-8', ignoreBOM: true }));

  // Bytes come as U+0000-U+00FF, or as TextDecoder('x-user-defined') gives them (the bytes from
  // 0x80 as U+F780-U+F7FF).
  const toBytes = (text) => {
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i) & 0xff;
    return bytes;
  };
  const oneCharPerByte = (text) => text.replace(/[\uF780-\uF7FF]/g, (c) => String.fromCharCode(c.charCodeAt(0) - 0xf700));
  const isAscii = (text) => !/[^\x00-\x7f]/.test(text);
  const utf8 = (bytes) => {
    try {
      return decoder('utf-8').decode(bytes);
    } catch {
      return null;
    }
  };
  const ansel = (bytes) => {
    let text = '';
    let marks = '';
    for (const byte of bytes) {
      let code = 0;
      if (byte < 0x80) code = byte;
      else if (byte >= 0xa1 && byte <= 0xcf) code = anselSpacing[byte - 0xa1];
      else if (byte >= 0xe0 && byte <= 0xfe) {
        const mark = anselCombining[byte - 0xe0];
        if (mark === 0) return null;
        marks += String.fromCharCode(mark);
        continue;
      }
      if (code === 0 && byte !== 0) return null;
      text += String.fromCharCode(code) + marks;
      marks = '';
    }
    return (text + marks).normalize('NFC');
  };
  const normal = (name) => name.toUpperCase().replace(/[ _-]/g, '');

  // text: one character per byte; characterSet: the header's CHAR value.
  function display(text, characterSet) {
    if (isAscii(text)) return text;
    text = oneCharPerByte(text);
    const bytes = toBytes(text);
    const set = normal(characterSet || '');
    if (set === 'ANSEL') {
      if (utf8(bytes) === null) {
        const decoded = ansel(bytes);
        if (decoded !== null) return decoded;
      }
    } else if (set === 'ANSI' || set === 'IBMWINDOWS' || set === 'WINDOWS') {
      if (!/[\x81\x8d\x8f\x90\x9d]/.test(text)) return decoder('windows-1252').decode(bytes);
    } else if (set === 'IBMPC' || set === 'IBMDOS') {
      return text.replace(/[\x80-\xff]/g, (c) => cp437High[c.charCodeAt(0) - 0x80]);
    } else if (set === 'MACINTOSH' || set === 'MACROMAN') {
      return decoder('macintosh').decode(bytes);
    }
    const decoded = utf8(bytes);
    return decoded !== null ? decoded : decoder('windows-1252').decode(bytes);
  }

  // The same, with runs of blanks made one space and none at the ends, as the lists show text.
  const simplified = (text, characterSet) => display(text, characterSet).replace(/\s+/g, ' ').trim();

  return { display, simplified, toBytes };
})();
