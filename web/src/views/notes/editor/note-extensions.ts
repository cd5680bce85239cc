// Everything a note can hold, and how each kind is stored. Pasted content of any other kind is
// reduced to these.
import type { Extensions } from "@tiptap/core";
import Highlight from "@tiptap/extension-highlight";
import Image from "@tiptap/extension-image";
import { TaskItem, TaskList } from "@tiptap/extension-list";
import { Table, TableRow } from "@tiptap/extension-table";
import TextAlign from "@tiptap/extension-text-align";
import Typography from "@tiptap/extension-typography";
import { Placeholder } from "@tiptap/extensions";
import StarterKit from "@tiptap/starter-kit";
import { isAllowedLinkAddress } from "../model/link-address";
import { ImageUpload } from "../extensions/image-upload/image-upload";
import { PictureFiles } from "../extensions/image-upload/picture-files";
import {
  ColoredTableCell,
  ColoredTableHeader,
} from "../extensions/table-cell-background/cell-background";

export const placeholderText = "Add your notes here...";

export function noteExtensions(): Extensions {
  return [
    StarterKit.configure({
      heading: { levels: [1, 2, 3] },
      codeBlock: { defaultLanguage: null },
      undoRedo: { depth: 100, newGroupDelay: 500 },
      link: {
        openOnClick: true,
        autolink: true,
        linkOnPaste: true,
        defaultProtocol: "https",
        HTMLAttributes: {
          target: "_blank",
          rel: "noopener noreferrer nofollow",
          class: "note-link",
        },
        // One check for typed, pasted and prompted addresses alike.
        isAllowedUri: (address) => isAllowedLinkAddress(address),
        shouldAutoLink: (address) => isAllowedLinkAddress(address),
      },
      trailingNode: { node: "paragraph" },
    }),
    TaskList,
    TaskItem.configure({ nested: true }),
    Highlight.configure({ multicolor: true }),
    TextAlign.configure({
      types: ["heading", "paragraph"],
      alignments: ["left", "center", "right"],
    }),
    Typography,
    // Data addresses belong to the image block; this kind never takes one.
    Image.configure({
      inline: false,
      allowBase64: false,
      HTMLAttributes: { class: "editor-image" },
    }),
    ImageUpload,
    PictureFiles,
    Table.configure({
      resizable: true,
      handleWidth: 5,
      cellMinWidth: 25,
      lastColumnResizable: true,
      allowTableNodeSelection: false,
    }),
    TableRow,
    ColoredTableHeader,
    ColoredTableCell,
    Placeholder.configure({ placeholder: placeholderText }),
  ];
}
