import { ImageOff } from "lucide-react";
import { useState } from "react";
import { cx } from "../../lib/cx";

/**
 * A stored screenshot that cannot be loaded (the service stopped after its moment was listed)
 * in its place: a quiet box with a faint glyph, never the engine's broken-image icon. It keeps
 * the picture's name for assistive technology.
 */
export function PicturePlaceholder({ alt, className }: { alt: string; className?: string }) {
  return (
    <span
      role="img"
      aria-label={alt}
      data-picture-placeholder
      className={cx("flex items-center justify-center bg-muted text-muted-foreground", className)}
    >
      <ImageOff aria-hidden className="h-5 w-5 opacity-50" />
    </span>
  );
}

/** Whether `src` failed to load; a new address is tried afresh. */
export function usePictureFailed(src: string | undefined): [failed: boolean, onError: () => void] {
  const [failedSrc, setFailedSrc] = useState<string | null>(null);
  return [src !== undefined && failedSrc === src, () => setFailedSrc(src ?? null)];
}

export interface PictureProps {
  /** Absent while the picture is not to be asked for yet: the box shows empty meanwhile. */
  src: string | undefined;
  alt: string;
  /** The box: its size, corners and placement. The picture fills it, cropped. */
  className?: string;
  loading?: "lazy";
  /** "async": the frame that shows the box need not wait for the picture's decoding. */
  decoding?: "async";
  draggable?: boolean;
}

/** A screenshot filling a box of its caller's size, or the placeholder in that same box. */
export function Picture({ src, alt, className, loading, decoding, draggable }: PictureProps) {
  const [failed, onError] = usePictureFailed(src);
  if (failed) return <PicturePlaceholder alt={alt} className={className} />;
  return (
    <img
      src={src}
      alt={alt}
      loading={loading}
      decoding={decoding}
      draggable={draggable}
      onError={onError}
      // The alt text never shows over the box while the picture is on its way.
      className={cx("block bg-muted object-cover text-transparent", className)}
    />
  );
}
