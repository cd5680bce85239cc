import type { Rolldown } from "vite";
import type { RouteEntry } from "../src/app/route-table.ts";

// Route chunks are named after their route ("home-<hash>.js") rather than all
// being "page-<hash>.js", so the asset table and bundle sizes read plainly.
export function chunkFileName(chunk: Rolldown.PreRenderedChunk): string {
  const page = chunk.facadeModuleId?.match(/\/src\/(?:features\/([^/]+)|app)\/page\.tsx$/);
  const name = page ? (page[1] ?? "root") : chunk.name;
  return `assets/${name}-[hash].js`;
}

// A document's entry code is its layout's ("shell-<hash>.js", "bare-<hash>.js"), so it is named
// after the layout rather than after one of the documents that load it.
export function entryFileNamer(routes: readonly RouteEntry[]) {
  const layoutOfDocument = new Map(routes.map((route) => [route.document, route.layout]));
  return (chunk: Rolldown.PreRenderedChunk): string => {
    const document = chunk.facadeModuleId?.match(/\/([^/]+)\.html$/)?.[1];
    const layout = document === undefined ? undefined : layoutOfDocument.get(document);
    return `assets/${layout ?? chunk.name}-[hash].js`;
  };
}
