import { imageFileName, memoryApi } from "../../client";
import { afterNextPaint } from "../../lib/after-paint";

// The box the view draws its screenshot in at the main window's size (DetailScreenshot).
const shownWidth = 640;
const shownHeight = 400;

// Once is enough: home shows the same newest moment on each visit.
const warmed = new Set<string>();

/**
 * Draws the screenshot at `imagePath` once, unseen, at the size the detail view shows it, so
 * that the first detail opened finds the engine ready for it: the picture decoded and laid out
 * at that size, which took the first detail's frame 100 ms and more otherwise. Only a picture
 * the page itself paints counts (an off-screen canvas or a transparent one does not), so it is
 * painted for two frames behind the page, under a cover of the page's own background: the
 * window looks the same throughout. For a moment the page expects to be opened next, when
 * nothing else is going on.
 */
export function warmDetailPicture(imagePath: string): void {
  if (warmed.has(imagePath)) return;
  warmed.add(imagePath);
  const picture = new Image();
  picture.alt = "";
  picture.decoding = "async";
  picture.onload = () => {
    const scale = Math.min(shownWidth / picture.naturalWidth, shownHeight / picture.naturalHeight);
    if (!Number.isFinite(scale) || scale <= 0) return;
    const stage = document.createElement("div");
    stage.setAttribute("aria-hidden", "true");
    stage.style.cssText = "position:fixed;left:0;top:0;z-index:-1;pointer-events:none";
    picture.style.cssText = `display:block;width:${Math.round(picture.naturalWidth * scale)}px;height:${Math.round(picture.naturalHeight * scale)}px;opacity:0.01`;
    const cover = document.createElement("div");
    cover.style.cssText = "position:absolute;inset:0;background:var(--color-background)";
    stage.append(picture, cover);
    document.body.append(stage);
    requestAnimationFrame(() => afterNextPaint(() => stage.remove()));
  };
  picture.src = memoryApi.getImageUrl({ filename: imageFileName(imagePath) });
}
