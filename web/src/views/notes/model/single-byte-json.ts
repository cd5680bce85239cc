// The web view's local storage counts a stored text's bytes against its 5 MiB limit, and it
// keeps a text with a single character beyond Latin-1 (a typographic dash or quote, say) in
// two bytes per character: one curly quote anywhere in the notes would halve the room for
// pictures. JSON can spell every character beyond ASCII as a \u escape, which reads back to
// the very same values, so the store's text is written in ASCII. An ASCII text cut out of a
// wider one is still held two bytes a character, so the result is always re-decoded from its
// bytes as Latin-1, which makes the engine hold it one byte per character.

const eachBeyondAscii = /[^\x00-\x7f]/g;
const encoder = new TextEncoder();
const latin1 = new TextDecoder("latin1");

const escapeUnit = (unit: string) => `\\u${unit.charCodeAt(0).toString(16).padStart(4, "0")}`;

/** The same JSON, in ASCII alone, held one byte per character. */
export function singleByteJson(json: string): string {
  return latin1.decode(encoder.encode(json.replace(eachBeyondAscii, escapeUnit)));
}
