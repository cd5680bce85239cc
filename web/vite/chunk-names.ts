import type { Rolldown } from "vite";

// Route chunks are named after their route ("home-<hash>.js") rather than all
// being "page-<hash>.js", so the asset table and bundle sizes read plainly.
export function chunkFileName(chunk: Rolldown.PreRenderedChunk): string {
  const page = chunk.facadeModuleId?.match(/\/src\/(?:features\/([^/]+)|app)\/page\.tsx$/);
  const name = page ? (page[1] ?? "root") : chunk.name;
  return `assets/${name}-[hash].js`;
}
