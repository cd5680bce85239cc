import { X } from "lucide-react";
import {
  useEffect,
  useRef,
  useState,
  type MouseEvent as ReactMouseEvent,
  type SyntheticEvent,
} from "react";
import { cx } from "../../../../lib/cx";
import type { ImageUploadAttributes } from "./image-upload";
import {
  firstSize,
  handles,
  resizedSize,
  sizeLabel,
  startSize,
  type Handle,
  type Size,
} from "./resize";

interface PictureFrameProps {
  attributes: ImageUploadAttributes;
  selected: boolean;
  update: (changes: Partial<ImageUploadAttributes>) => void;
  remove: () => void;
}

interface Drag {
  handle: Handle;
  x: number;
  y: number;
  start: Size;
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
  const [drag, setDrag] = useState<Drag | null>(null);
  const latest = useRef({ update });
  latest.current.update = update;

  useEffect(() => {
    if (!drag) return;
    // The whole document follows the pointer, so the drag goes on outside the frame.
    const onMove = (event: MouseEvent) => {
      latest.current.update(
        resizedSize(drag.handle, drag.start, event.clientX - drag.x, event.clientY - drag.y),
      );
    };
    const onUp = () => setDrag(null);
    document.addEventListener("mousemove", onMove);
    document.addEventListener("mouseup", onUp);
    return () => {
      document.removeEventListener("mousemove", onMove);
      document.removeEventListener("mouseup", onUp);
    };
  }, [drag]);

  const startDrag = (handle: Handle) => (event: ReactMouseEvent) => {
    // Only a resize: no text selection, no drag of the block, nothing for the editor.
    event.preventDefault();
    event.stopPropagation();
    setDrag({ handle, x: event.clientX, y: event.clientY, start: startSize(width, height) });
  };

  const onLoad = (event: SyntheticEvent<HTMLImageElement>) => {
    if (width !== null || height !== null) return;
    const picture = event.currentTarget;
    if (picture.naturalWidth > 0 && picture.naturalHeight > 0) {
      update(firstSize(picture.naturalWidth, picture.naturalHeight));
    }
  };

  const resizing = drag !== null;
  return (
    <div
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
          onMouseDown={startDrag(handle)}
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
