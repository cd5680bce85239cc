import { imageFileName, memoryApi } from "../../client";

// The box the view draws its screenshot in at the main window's size (DetailScreenshot).
const shownWidth = 640;
const shownHeight = 400;

/**
 * Draws the screenshot at `imagePath` once, off screen, at the size the detail view shows it,
 * so that the first detail opened finds the engine ready for it: the picture decoded, and
 * whatever it takes to draw one at that scale (a demo screenshot's text at its sizes) made
 * already. For a moment the page expects to be opened next, when nothing else is going on.
 */
export function warmDetailPicture(imagePath: string): void {
  const picture = new Image();
  picture.decoding = "async";
  picture.onload = () => {
    const scale = Math.min(shownWidth / picture.naturalWidth, shownHeight / picture.naturalHeight);
    if (!Number.isFinite(scale) || scale <= 0) return;
    const canvas = document.createElement("canvas");
    canvas.width = Math.max(1, Math.round(picture.naturalWidth * scale));
    canvas.height = Math.max(1, Math.round(picture.naturalHeight * scale));
    canvas.getContext("2d")?.drawImage(picture, 0, 0, canvas.width, canvas.height);
  };
  picture.src = memoryApi.getImageUrl({ filename: imageFileName(imagePath) });
}
