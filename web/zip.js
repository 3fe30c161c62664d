// A zip archive of files, each deflated where that makes it smaller and stored as it is where not:
// the learning platform's package of the page. Every entry has the same fixed time, so that the
// same files give the same archive on any day. Names are UTF-8 (general purpose flag bit 11).

// The time every entry carries, as MS-DOS writes it: 1 January 2026, 12:00:00.
const DOS_TIME = 12 << 11;
const DOS_DATE = ((2026 - 1980) << 9) | (1 << 5) | 1;
const UTF8_NAMES = 0x0800;
// Version 2.0 of the format: what stored and deflated entries with these fields need.
const VERSION = 20;
const STORED = 0;
const DEFLATED = 8;
// Made on Unix (3), with a file's mode in the external attributes: an unpacked file can be read
// by everyone and written by its owner (0644). Made on MS-DOS, unzip would read the names as
// code page 437 beside the flag of UTF-8.
const MADE_BY = (3 << 8) | VERSION;
const FILE_MODE = (0o100644 << 16) >>> 0;

let crcTable = null;

// CRC-32 (the polynomial 0xEDB88320 of zip, gzip and PNG) of the bytes.
export function crc32(bytes) {
  if (crcTable === null) {
    crcTable = new Uint32Array(256);
    for (let n = 0; n < 256; ++n) {
      let c = n;
      for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
      crcTable[n] = c >>> 0;
    }
  }
  let crc = 0xffffffff;
  for (let i = 0; i < bytes.length; ++i) crc = crcTable[(crc ^ bytes[i]) & 0xff] ^ (crc >>> 8);
  return (crc ^ 0xffffffff) >>> 0;
}

// The bytes raw-deflated (RFC 1951, as zip holds them) by the browser's CompressionStream.
export async function deflateRaw(bytes) {
  const stream = new Blob([bytes]).stream().pipeThrough(new CompressionStream("deflate-raw"));
  return new Uint8Array(await new Response(stream).arrayBuffer());
}

// The archive of the files [{ name, bytes }], in their order. A name is a path with "/" between
// folders; bytes a Uint8Array. deflate(bytes) gives the bytes raw-deflated, or a promise of them
// (the browser's by default; the build passes Node's). Archives beyond 4 GiB or 65535 entries
// (zip64) are refused.
export async function zipFiles(files, deflate = deflateRaw) {
  const encoder = new TextEncoder();
  const entries = files.map(({ name, bytes }) => {
    if (typeof name !== "string" || name === "" || name.startsWith("/") || name.includes("\\")) {
      throw new Error(`zip: no valid entry name: ${name}`);
    }
    if (!(bytes instanceof Uint8Array)) throw new Error(`zip: ${name} has no bytes`);
    return { name: encoder.encode(name), bytes, crc: crc32(bytes), offset: 0 };
  });
  for (const entry of entries) {
    const packed = await deflate(entry.bytes);
    const smaller = packed.length < entry.bytes.length;
    entry.method = smaller ? DEFLATED : STORED;
    entry.data = smaller ? new Uint8Array(packed) : entry.bytes;
  }
  if (entries.length > 0xffff) throw new Error("zip: too many entries");
  let localSize = 0;
  let centralSize = 0;
  for (const entry of entries) {
    entry.offset = localSize;
    localSize += 30 + entry.name.length + entry.data.length;
    centralSize += 46 + entry.name.length;
  }
  if (localSize + centralSize > 0xffffffff) throw new Error("zip: the archive is too large");

  const out = new Uint8Array(localSize + centralSize + 22);
  const view = new DataView(out.buffer);
  let at = 0;
  const u16 = (value) => { view.setUint16(at, value, true); at += 2; };
  const u32 = (value) => { view.setUint32(at, value, true); at += 4; };
  const put = (bytes) => { out.set(bytes, at); at += bytes.length; };
  // The fields that the local header and the central directory share, from "version needed".
  const common = (entry) => {
    u16(VERSION);
    u16(UTF8_NAMES);
    u16(entry.method);
    u16(DOS_TIME);
    u16(DOS_DATE);
    u32(entry.crc);
    u32(entry.data.length);  // compressed size
    u32(entry.bytes.length);
    u16(entry.name.length);
    u16(0);  // no extra field
  };
  for (const entry of entries) {
    u32(0x04034b50);
    common(entry);
    put(entry.name);
    put(entry.data);
  }
  for (const entry of entries) {
    u32(0x02014b50);
    u16(MADE_BY);
    common(entry);
    u16(0);  // no comment
    u16(0);  // disk 0
    u16(0);  // internal attributes
    u32(FILE_MODE);
    u32(entry.offset);
    put(entry.name);
  }
  u32(0x06054b50);
  u16(0);
  u16(0);
  u16(entries.length);
  u16(entries.length);
  u32(centralSize);
  u32(localSize);
  u16(0);  // no comment
  return out;
}
