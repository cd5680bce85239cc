import { ImageIcon, LoaderCircle, Upload, X } from "lucide-react";
import { useEffect, useRef, useState, type DragEvent } from "react";
import { cx } from "../../../../lib/cx";
import type { ImageUploadAttributes } from "./image-upload-attributes";
import { firstImage, readAsDataAddress } from "./read-image-file";

interface UploadPlaceholderProps {
  uploading: boolean;
  update: (changes: Partial<ImageUploadAttributes>) => void;
  remove: () => void;
}

/** Takes a picture from the file picker or a drop and reads it into the block. */
export function UploadPlaceholder({ uploading, update, remove }: UploadPlaceholderProps) {
  const input = useRef<HTMLInputElement>(null);
  const [dragOver, setDragOver] = useState(false);
  // A read that ends after the block is gone has nothing left to update.
  const shown = useRef(true);
  useEffect(
    () => () => {
      shown.current = false;
    },
    [],
  );

  const take = async (files: FileList | null | undefined) => {
    const file = firstImage(files);
    if (!file) return;
    update({ uploading: true });
    const src = await readAsDataAddress(file);
    if (!shown.current) return;
    update(src ? { src, uploading: false } : { uploading: false });
  };

  // While the chosen picture is read the block is inert to keys as it is to the pointer: the
  // window comes back to the focused block before the read has ended, and a key that reaches it
  // then (the one that closed the file dialog, repeated or held) would open a second dialog.
  const choose = () => {
    if (!uploading) input.current?.click();
  };

  const onDragOver = (event: DragEvent) => {
    event.preventDefault();
    event.stopPropagation();
    setDragOver(true);
  };
  const onDrop = (event: DragEvent) => {
    event.preventDefault();
    event.stopPropagation();
    setDragOver(false);
    void take(event.dataTransfer?.files);
  };

  return (
    <div
      role="button"
      tabIndex={uploading ? -1 : 0}
      aria-label="Choose a picture"
      contentEditable={false}
      aria-busy={uploading}
      onClick={choose}
      onKeyDown={(event) => {
        if (event.key !== "Enter" && event.key !== " ") return;
        event.preventDefault();
        event.stopPropagation();
        choose();
      }}
      onDragOver={onDragOver}
      onDragEnter={onDragOver}
      onDragLeave={() => setDragOver(false)}
      onDrop={onDrop}
      className={cx(
        "relative cursor-pointer rounded-md border-2 border-dashed p-8 transition-all duration-150",
        "focus-visible:outline-2 focus-visible:outline-offset-2 focus-visible:outline-ring",
        dragOver
          ? "border-primary bg-primary/5"
          : "border-border hover:border-primary/50 hover:bg-muted/30",
        uploading && "pointer-events-none opacity-60",
      )}
    >
      <input
        ref={input}
        type="file"
        accept="image/*"
        hidden
        data-image-input=""
        onClick={(event) => event.stopPropagation()}
        onChange={(event) => {
          void take(event.currentTarget.files);
          event.currentTarget.value = "";
        }}
      />
      <div className="flex flex-col items-center gap-3 text-muted-foreground">
        {uploading ? (
          <>
            <LoaderCircle aria-hidden className="size-10 animate-spin text-primary" />
            <span className="text-sm">Processing image...</span>
          </>
        ) : (
          <>
            {dragOver ? (
              <Upload aria-hidden className="size-8 text-primary" />
            ) : (
              <span className="rounded-full bg-muted p-3">
                <ImageIcon aria-hidden className="size-8" />
              </span>
            )}
            <div className="text-center">
              <p className="text-sm font-medium">
                {dragOver ? "Drop image here" : "Click to upload or drag & drop"}
              </p>
              <p className="mt-1 text-xs">PNG, JPG, GIF, WebP supported</p>
            </div>
          </>
        )}
      </div>
      {!uploading && (
        <button
          type="button"
          title="Remove"
          onClick={(event) => {
            event.stopPropagation();
            remove();
          }}
          className="group absolute top-2 right-2 cursor-pointer rounded-md p-1.5 transition-colors hover:bg-destructive/10"
        >
          <X aria-hidden className="size-4 text-muted-foreground group-hover:text-destructive" />
        </button>
      )}
    </div>
  );
}
