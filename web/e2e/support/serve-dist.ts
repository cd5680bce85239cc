import { createServer, type Server } from "node:http";
import { readFile, stat } from "node:fs/promises";
import type { AddressInfo } from "node:net";
import { extname, join, resolve, sep } from "node:path";
import { fileURLToPath } from "node:url";

const mediaTypes: Readonly<Record<string, string>> = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".json": "application/json",
  ".txt": "text/plain; charset=utf-8",
  ".svg": "image/svg+xml",
  ".png": "image/png",
  ".ico": "image/x-icon",
  ".woff2": "font/woff2",
};

/** The built web interface: $TAVREN_WEB_DIST_DIR, or web/dist of a plain `vite build`. */
export function distDir(): string {
  return process.env.TAVREN_WEB_DIST_DIR ?? fileURLToPath(new URL("../../dist", import.meta.url));
}

async function isFile(path: string): Promise<boolean> {
  return stat(path).then(
    (info) => info.isFile(),
    () => false,
  );
}

/**
 * The host's serving rule: path P (without its leading "/"; empty means
 * "index.html") is answered by P, P + ".html", P + "/index.html", then
 * "index.html". Returns null when the path leaves the site.
 */
export async function resolveSitePath(root: string, urlPath: string): Promise<string | null> {
  let path: string;
  try {
    path = decodeURIComponent(urlPath).replace(/^\/+/, "");
  } catch {
    return null;
  }
  const candidates = path === "" ? [] : [path, `${path}.html`, `${path}/index.html`];
  candidates.push("index.html");
  for (const candidate of candidates) {
    const file = resolve(root, candidate);
    if (file !== root && !file.startsWith(root + sep)) return null;
    if (await isFile(file)) return file;
  }
  return null;
}

export interface SiteServer {
  /** For example "http://127.0.0.1:41234". */
  readonly origin: string;
  /** The address of a site path: `server.url("/home")`. */
  url(path: string): string;
  close(): Promise<void>;
}

/** Serves `root` by the host's serving rule on a free loopback port. */
export async function serveDist(root: string = distDir()): Promise<SiteServer> {
  const site = resolve(root);
  if (!(await isFile(join(site, "index.html")))) {
    throw new Error(`no built web interface in ${site}: build target tavren_web first`);
  }
  const server: Server = createServer((request, response) => {
    const path = new URL(request.url ?? "/", "http://site").pathname;
    void resolveSitePath(site, path).then(async (file) => {
      if (!file) {
        response.writeHead(404).end();
        return;
      }
      const body = await readFile(file);
      const type = mediaTypes[extname(file)] ?? "application/octet-stream";
      response.writeHead(200, { "content-type": type }).end(body);
    });
  });
  await new Promise<void>((done) => server.listen(0, "127.0.0.1", done));
  const { port } = server.address() as AddressInfo;
  const origin = `http://127.0.0.1:${port}`;
  return {
    origin,
    url: (path) => new URL(path, origin).href,
    close: () =>
      new Promise<void>((done) => {
        server.closeAllConnections();
        server.close(() => done());
      }),
  };
}
