// What one save takes from the editing surface: its HTML, that HTML already written as an
// ASCII JSON string for the store, and its text for the title.
//
// Each keystroke saves the whole note, and a note may hold megabytes of pictures inline.
// Blocks are immutable and keep their identity from one document to the next, so each block's
// HTML and JSON are made once and reused while it is unchanged: a keystroke serialises only
// the block it changed. The text comes from the document itself, the same text the HTML's
// content would give (no block of this editor has text outside its content), without parsing
// any markup at all.
import { DOMSerializer, type Node, type Schema } from "@tiptap/pm/model";
import { titleFromText } from "../model/note-title";
import { singleByteJson } from "../model/single-byte-json";

export interface NoteSnapshot {
  html: string;
  /** `JSON.stringify(html)`, in ASCII (see single-byte-json). */
  htmlJson: string;
  title: string;
}

interface BlockForms {
  html: string;
  /** The block's HTML as the inside of a JSON string: escaped, without the quotes. */
  json: string;
}

const blocks = new WeakMap<Node, BlockForms>();
const serializers = new WeakMap<Schema, DOMSerializer>();

function serializerFor(schema: Schema): DOMSerializer {
  let serializer = serializers.get(schema);
  if (!serializer) serializers.set(schema, (serializer = DOMSerializer.fromSchema(schema)));
  return serializer;
}

function formsOf(block: Node): BlockForms {
  let forms = blocks.get(block);
  if (!forms) {
    // As the editing component writes its HTML: into a container of a document of its own.
    const container = document.implementation.createHTMLDocument().createElement("div");
    container.appendChild(serializerFor(block.type.schema).serializeNode(block));
    const html = container.innerHTML;
    forms = { html, json: singleByteJson(JSON.stringify(html)).slice(1, -1) };
    blocks.set(block, forms);
  }
  return forms;
}

export function noteSnapshot(doc: Node): NoteSnapshot {
  // Joined with `+`, which the engine keeps as a rope: nothing is copied until the text is
  // stored, and then only once.
  let html = "";
  let htmlJson = '"';
  doc.forEach((block) => {
    const forms = formsOf(block);
    html += forms.html;
    htmlJson += forms.json;
  });
  return {
    html,
    htmlJson: `${htmlJson}"`,
    title: titleFromText(doc.textBetween(0, doc.content.size, "", "")),
  };
}
