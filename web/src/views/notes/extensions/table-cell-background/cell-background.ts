// Table cells and header cells with a background colour of their own, stored as
// data-background-color plus the matching inline style, read back from either. Spans are
// always written out, so a stored table reads the same whatever the defaults are.
import { mergeAttributes, type Attribute } from "@tiptap/core";
import { TableCell, TableHeader } from "@tiptap/extension-table";

const backgroundColor: Attribute = {
  default: null,
  parseHTML: (element) =>
    element.getAttribute("data-background-color") || element.style.backgroundColor || null,
  renderHTML: (attributes) =>
    attributes.backgroundColor
      ? {
          "data-background-color": attributes.backgroundColor,
          style: `background-color: ${attributes.backgroundColor}`,
        }
      : {},
};

export const ColoredTableCell = TableCell.extend({
  addAttributes() {
    return { ...this.parent?.(), backgroundColor };
  },
  renderHTML({ HTMLAttributes }) {
    return ["td", mergeAttributes(this.options.HTMLAttributes, HTMLAttributes), 0];
  },
});

export const ColoredTableHeader = TableHeader.extend({
  addAttributes() {
    return { ...this.parent?.(), backgroundColor };
  },
  renderHTML({ HTMLAttributes }) {
    return ["th", mergeAttributes(this.options.HTMLAttributes, HTMLAttributes), 0];
  },
});
