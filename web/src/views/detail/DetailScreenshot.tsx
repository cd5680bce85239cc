import { Maximize2 } from "lucide-react";
import { useCallback, useEffect, useRef, useState } from "react";
import { focusRing } from "../../components/ui/focus-ring";
import { PicturePlaceholder, usePictureFailed } from "../../components/ui/Picture";
import { ImageViewer } from "./ImageViewer";
import { afterDrawn } from "./lead-picture";
import { cx } from "../../lib/cx";

interface DetailScreenshotProps {
  src: string;
  alt: string;
  /** Called with `src` once the picture, or the placeholder of a failed one, has been drawn. */
  onDrawn?: (src: string) => void;
}

// A screenshot's shape at the size it shows here, taken by the placeholder of a picture that
// failed and by the box of one on its way, so that nothing below it moves when it comes.
const screenshotBox = "aspect-video w-full max-w-[711px]";

/** The screenshot as a button that opens it full-size; focus comes back here when it closes. */
export function DetailScreenshot({ src, alt, onDrawn }: DetailScreenshotProps) {
  const [viewerOpen, setViewerOpen] = useState(false);
  const opener = useRef<HTMLButtonElement>(null);
  const picture = useRef<HTMLImageElement>(null);
  const closeViewer = useCallback(() => {
    setViewerOpen(false);
    opener.current?.focus();
  }, []);
  const [failed, onError] = usePictureFailed(src);
  // The address whose picture has loaded; another address waits anew.
  const [loaded, setLoaded] = useState<string | null>(null);
  const waiting = !failed && loaded !== src;

  const latestOnDrawn = useRef(onDrawn);
  latestOnDrawn.current = onDrawn;
  useEffect(() => {
    if (waiting) return;
    const image = picture.current;
    if (failed || !image) {
      latestOnDrawn.current?.(src);
      return;
    }
    return afterDrawn(image, () => latestOnDrawn.current?.(src));
  }, [waiting, failed, src]);

  if (failed) {
    // Nothing to view full size.
    return (
      <div data-detail-screenshot className="mb-6 flex justify-center">
        <PicturePlaceholder alt={alt} className={cx(screenshotBox, "rounded-lg")} />
      </div>
    );
  }

  return (
    <div data-detail-screenshot className="mb-6 flex justify-center">
      <button
        ref={opener}
        type="button"
        aria-label="View screenshot full size"
        onClick={() => setViewerOpen(true)}
        className={cx(
          "group relative max-w-full cursor-zoom-in overflow-hidden rounded-lg",
          waiting && screenshotBox,
          focusRing,
        )}
      >
        <img
          ref={picture}
          src={src}
          alt={alt}
          onLoad={() => setLoaded(src)}
          onError={onError}
          className={cx(
            "block max-h-[400px] max-w-full rounded-lg",
            // The alt text never shows over the box while the picture is on its way.
            waiting && "h-full w-full bg-muted text-transparent",
          )}
        />
        <span className="absolute inset-0 flex items-center justify-center bg-black/0 transition-colors group-hover:bg-black/20 group-focus-visible:bg-black/20">
          <span className="rounded-full bg-black/60 p-2 opacity-0 transition-opacity group-hover:opacity-100 group-focus-visible:opacity-100">
            <Maximize2 size={20} className="text-white" aria-hidden />
          </span>
        </span>
      </button>
      {viewerOpen && <ImageViewer src={src} alt={alt} onClose={closeViewer} />}
    </div>
  );
}
