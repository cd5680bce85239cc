import { NodeViewWrapper, type NodeViewProps } from "@tiptap/react";
import { PictureFrame } from "./PictureFrame";
import { UploadPlaceholder } from "./UploadPlaceholder";
import type { ImageUploadAttributes } from "./image-upload-attributes";

/** The block as the note shows it: the placeholder until it has a picture, then the picture. */
export function ImageUploadView({ node, updateAttributes, deleteNode, selected }: NodeViewProps) {
  const attributes = node.attrs as ImageUploadAttributes;
  const update = (changes: Partial<ImageUploadAttributes>) => updateAttributes(changes);
  return (
    <NodeViewWrapper className="my-4" data-image-block="">
      {attributes.src ? (
        <PictureFrame
          attributes={attributes}
          selected={selected}
          update={update}
          remove={deleteNode}
        />
      ) : (
        <UploadPlaceholder uploading={attributes.uploading} update={update} remove={deleteNode} />
      )}
    </NodeViewWrapper>
  );
}
