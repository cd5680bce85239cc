import { Maximize2 } from "lucide-react";
import { useCallback, useRef, useState } from "react";
import { focusRing } from "../../components/ui/focus-ring";
import { PicturePlaceholder, usePictureFailed } from "../../components/ui/Picture";
import { ImageViewer } from "./ImageViewer";
import { cx } from "../../lib/cx";

/** The screenshot as a button that opens it full-size; focus comes back here when it closes. */
export function DetailScreenshot({ src, alt }: { src: string; alt: string }) {
  const [viewerOpen, setViewerOpen] = useState(false);
  const opener = useRef<HTMLButtonElement>(null);
  const closeViewer = useCallback(() => {
    setViewerOpen(false);
    opener.current?.focus();
  }, []);
  const [failed, onError] = usePictureFailed(src);

  if (failed) {
    // Nothing to view full size. The box is a screenshot's shape at the size it would show.
    return (
      <div data-detail-screenshot className="mb-6 flex justify-center">
        <PicturePlaceholder alt={alt} className="aspect-video w-full max-w-[711px] rounded-lg" />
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
          focusRing,
        )}
      >
        <img
          src={src}
          alt={alt}
          onError={onError}
          className="block max-h-[400px] max-w-full rounded-lg"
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
