// The image block: a picture kept inside the note as a data address, or, before one is
// chosen, a placeholder that takes a file. Two stored forms: `img` with data-image-upload for
// a picture, `div` with data-type "image-upload" for the placeholder.
import { Node, type Attribute } from "@tiptap/core";
import { ReactNodeViewRenderer } from "@tiptap/react";
import type { ImageUploadAttributes } from "./image-upload-attributes";
import { ImageUploadView } from "./ImageUploadView";

declare module "@tiptap/core" {
  interface Commands<ReturnType> {
    imageUpload: {
      /** An empty image block at the selection, as a block of its own. */
      insertImageUpload: () => ReturnType;
    };
  }
}

function numberAttribute(name: "width" | "height"): Attribute {
  return {
    default: null,
    parseHTML: (element) => {
      const text = element.getAttribute(name);
      const value = text === null || text.trim() === "" ? NaN : Number(text);
      return Number.isFinite(value) ? value : null;
    },
  };
}

export const ImageUpload = Node.create({
  name: "imageUpload",
  group: "block",
  atom: true,
  draggable: true,
  // Ahead of the plain image kind, so an `img` marked as an image block is always one.
  priority: 1000,

  addAttributes() {
    return {
      src: { default: null, parseHTML: (element) => element.getAttribute("src") },
      // A read cannot outlive the page that started it: a placeholder stored mid-read comes
      // back usable rather than stuck in its processing state.
      uploading: { default: false, parseHTML: () => false },
      width: numberAttribute("width"),
      height: numberAttribute("height"),
    };
  },

  parseHTML() {
    return [{ tag: 'div[data-type="image-upload"]' }, { tag: "img[data-image-upload]" }];
  },

  renderHTML({ node }) {
    const { src, uploading, width, height } = node.attrs as ImageUploadAttributes;
    if (!src) return ["div", { "data-type": "image-upload", uploading: String(uploading) }];
    const attributes: Record<string, string> = {
      src,
      class: "editor-image",
      "data-image-upload": "true",
    };
    if (width !== null) attributes.width = String(width);
    if (height !== null) attributes.height = String(height);
    return ["img", attributes];
  },

  addCommands() {
    return {
      insertImageUpload:
        () =>
        ({ commands }) =>
          commands.insertContent({ type: this.name }),
    };
  },

  addNodeView() {
    return ReactNodeViewRenderer(ImageUploadView);
  },
});
