// Pictures dropped on a note or pasted into it (a screenshot from the clipboard, say) become
// image blocks where they land, as if chosen in a placeholder. Other files dropped on a note
// are ignored rather than left to the web view, which would open them in place of the app.
import { Extension } from "@tiptap/core";
import { Plugin, PluginKey } from "@tiptap/pm/state";
import type { EditorView } from "@tiptap/pm/view";
import { firstImage, readAsDataAddress } from "./read-image-file";

async function insertPicture(view: EditorView, file: File, at: number) {
  const src = await readAsDataAddress(file);
  if (!src || view.isDestroyed) return;
  const type = view.state.schema.nodes.imageUpload!;
  const pos = Math.min(at, view.state.doc.content.size);
  view.dispatch(view.state.tr.insert(pos, type.create({ src })).scrollIntoView());
}

export const PictureFiles = Extension.create({
  name: "pictureFiles",

  addProseMirrorPlugins() {
    return [
      new Plugin({
        key: new PluginKey("pictureFiles"),
        props: {
          handleDrop(view, event, _slice, moved) {
            const files = event.dataTransfer?.files;
            if (moved || !files || files.length === 0) return false;
            const file = firstImage(files);
            const at = view.posAtCoords({ left: event.clientX, top: event.clientY });
            if (file) void insertPicture(view, file, at ? at.pos : view.state.selection.to);
            return true;
          },
          handlePaste(view, event) {
            const file = firstImage(event.clipboardData?.files);
            if (!file) return false;
            void insertPicture(view, file, view.state.selection.to);
            return true;
          },
        },
      }),
    ];
  },
});
