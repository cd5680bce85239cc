import { X } from "lucide-react";
import { useEffect, useRef, useState, type SyntheticEvent } from "react";
import { cx } from "../../../../lib/cx";
import type { ImageUploadAttributes } from "./image-upload-attributes";
import { firstSize, handles, resizedSize, sizeLabel, startSize, type Handle } from "./resize";

interface PictureFrameProps {
  attributes: ImageUploadAttributes;
  selected: boolean;
  update: (changes: Partial<ImageUploadAttributes>) => void;
  remove: () => void;
}

/** Where each handle's 12-px circle sits: centred on the frame's outline. */
const handlePlace: Record<Handle, string> = {
  "top-left": "-top-1.5 -left-1.5",
  "top-right": "-top-1.5 -right-1.5",
  "bottom-left": "-bottom-1.5 -left-1.5",
  "bottom-right": "-right-1.5 -bottom-1.5",
  top: "-top-1.5 left-1/2 -translate-x-1/2",
  bottom: "-bottom-1.5 left-1/2 -translate-x-1/2",
  left: "top-1/2 -left-1.5 -translate-y-1/2",
  right: "top-1/2 -right-1.5 -translate-y-1/2",
};

/** The picture with its eight resize handles, its remove button and its size label. */
export function PictureFrame({ attributes, selected, update, remove }: PictureFrameProps) {
  const { src, width, height } = attributes;
  const [resizing, setResizing] = useState(false);
  const latest = useRef({ update, width, height });
  latest.current = { update, width, height };
  const endDrag = useRef<(() => void) | null>(null);
  useEffect(() => () => endDrag.current?.(), []);

  // A native listener on the frame: it hears the press on its way down, before the editor
  // (which would take it for the start of a selection or of a drag of the whole block).
  const frame = useRef<HTMLDivElement>(null);
  useEffect(() => {
    const element = frame.current;
    if (!element) return;
    const onPress = (event: MouseEvent) => {
      const handle = (event.target as Element).closest<HTMLElement>("[data-handle]")?.dataset
        .handle as Handle | undefined;
      if (!handle || event.button !== 0) return;
      event.preventDefault();
      event.stopPropagation();
      startDrag(handle, event.clientX, event.clientY);
    };
    element.addEventListener("mousedown", onPress);
    return () => element.removeEventListener("mousedown", onPress);
  }, []);

  function startDrag(handle: Handle, x: number, y: number) {
    endDrag.current?.();
    const start = startSize(latest.current.width, latest.current.height);
    // Every move anywhere in the document resizes, until the button is let go anywhere.
    const onMove = (event: MouseEvent) =>
      latest.current.update(resizedSize(handle, start, event.clientX - x, event.clientY - y));
    const onUp = () => endDrag.current?.();
    document.addEventListener("mousemove", onMove);
    document.addEventListener("mouseup", onUp);
    endDrag.current = () => {
      document.removeEventListener("mousemove", onMove);
      document.removeEventListener("mouseup", onUp);
      endDrag.current = null;
      setResizing(false);
    };
    setResizing(true);
  }

  const onLoad = (event: SyntheticEvent<HTMLImageElement>) => {
    if (width !== null || height !== null) return;
    const picture = event.currentTarget;
    if (picture.naturalWidth > 0 && picture.naturalHeight > 0) {
      update(firstSize(picture.naturalWidth, picture.naturalHeight));
    }
  };

  return (
    <div
      ref={frame}
      contentEditable={false}
      data-picture-frame=""
      data-resizing={resizing || undefined}
      className={cx(
        "group relative max-w-full rounded-sm",
        width === null && "inline-block",
        selected && "ring-2 ring-primary ring-offset-2 ring-offset-background",
      )}
      style={width !== null ? { width: `${width}px` } : undefined}
    >
      <img
        src={src ?? undefined}
        alt="Uploaded image"
        draggable={false}
        onLoad={onLoad}
        className="my-2 block max-w-full rounded-[8px]"
        style={{
          width: width !== null ? `${width}px` : "auto",
          height: height !== null ? `${height}px` : "auto",
        }}
      />
      {handles.map(({ handle, cursor }) => (
        <span
          key={handle}
          data-handle={handle}
          style={{ cursor }}
          className={cx(
            "absolute z-10 size-3 rounded-full border-2 border-background bg-primary transition-opacity duration-150",
            handlePlace[handle],
            resizing ? "opacity-100" : "opacity-0 group-hover:opacity-100",
          )}
        />
      ))}
      <button
        type="button"
        title="Remove image"
        onClick={remove}
        className="absolute top-2 right-2 cursor-pointer rounded-md bg-destructive p-1.5 text-destructive-foreground opacity-0 transition-opacity duration-150 group-hover:opacity-100"
      >
        <X aria-hidden className="size-4" />
      </button>
      {(selected || resizing) && width !== null && height !== null && (
        <span className="absolute bottom-2 left-2 rounded-md bg-black/70 px-2 py-1 text-xs text-white">
          {sizeLabel({ width, height })}
        </span>
      )}
    </div>
  );
}
