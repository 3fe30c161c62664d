// The bridge's decoding of the bytes embedded in the page as base64 (web/bridge.js).
import { test } from "node:test";
import assert from "node:assert/strict";
import { decodeBase64 } from "../../../web/bridge.js";

test("base64 to bytes: padding, every byte value, the empty text", () => {
  const cases = [["", []], ["AA==", [0]], ["AP8=", [0, 255]], ["AGFzbQ==", [0, 0x61, 0x73, 0x6d]],
                 ["/+8=", [255, 239]]];
  for (const [text, bytes] of cases) {
    const decoded = decodeBase64(text);
    assert.ok(decoded instanceof Uint8Array, text);
    assert.deepEqual(Array.from(decoded), bytes, text);
  }
  const all = Uint8Array.from({ length: 256 }, (_, i) => i);
  assert.deepEqual(decodeBase64(Buffer.from(all).toString("base64")), all);
});

test("a text that is no base64 is refused", () => {
  for (const text of ["A", "A===", "AP8=!", "ä"]) assert.throws(() => decodeBase64(text), text);
});
