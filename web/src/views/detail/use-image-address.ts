import { useMemo } from "react";
import { imageFileName, memoryApi } from "../../client";
import { text } from "./record-fields";

/**
 * The loadable address of a stored screenshot path, or null without one. Worked out once per
 * path: the client logs every address it builds, and a re-render is no reason for a new line.
 */
export function useImageAddress(imagePath: unknown): string | null {
  const path = text(imagePath);
  return useMemo(
    () => (path ? memoryApi.getImageUrl({ filename: imageFileName(path) }) : null),
    [path],
  );
}
