import { useState } from "react";

/**
 * The screenshot of a Jump Back In entry, covering its box and cropped. A picture that fails to
 * load leaves the quiet box instead of the engine's broken-image glyph.
 */
export function Thumbnail({ src, alt }: { src: string; alt: string }) {
  const [failed, setFailed] = useState(false);
  return (
    <span className="block h-24 w-32 shrink-0 overflow-hidden rounded-md bg-muted">
      {!failed && (
        <img
          src={src}
          alt={alt}
          loading="lazy"
          draggable={false}
          onError={() => setFailed(true)}
          className="h-full w-full object-cover"
        />
      )}
    </span>
  );
}
