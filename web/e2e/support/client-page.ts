// A page of its own loopback origin that carries the memory client, bundled by Vite exactly as
// the app is (same build-time setting), so a flow can call `memoryApi` in a real browser
// against a service of another origin.
import { createServer } from "node:http";
import type { AddressInfo } from "node:net";
import { fileURLToPath } from "node:url";
import { build, type Rolldown } from "vite";

const webDir = fileURLToPath(new URL("../..", import.meta.url));

/** The client's public module, built with `NEXT_PUBLIC_TAVREN_API_URL` set to `apiUrl`. */
export async function bundleClient(apiUrl: string): Promise<string> {
  const output = await build({
    configFile: false,
    root: webDir,
    logLevel: "silent",
    envPrefix: "NEXT_PUBLIC_",
    define: { "import.meta.env.NEXT_PUBLIC_TAVREN_API_URL": JSON.stringify(apiUrl) },
    build: {
      write: false,
      minify: false,
      lib: { entry: "src/client/index.ts", formats: ["es"], fileName: "client" },
    },
  });
  const [first] = (Array.isArray(output) ? output : [output]) as Rolldown.RolldownOutput[];
  const chunk = first?.output.find((file) => file.type === "chunk");
  if (!chunk || chunk.type !== "chunk") throw new Error("the client bundle has no chunk");
  return chunk.code;
}

export interface ClientPage {
  /** The page's address; once loaded, `window.client` holds the client module. */
  readonly url: string;
  readonly origin: string;
  close(): Promise<void>;
}

const html = `<!doctype html>
<html lang="en"><head><meta charset="UTF-8"><title>client</title></head>
<body><script type="module">
import * as client from "/client.js";
window.client = client;
</script></body></html>`;

export async function serveClientPage(bundle: string): Promise<ClientPage> {
  const server = createServer((request, response) => {
    const path = new URL(request.url ?? "/", "http://page").pathname;
    if (path === "/") {
      response.writeHead(200, { "Content-Type": "text/html; charset=utf-8" }).end(html);
    } else if (path === "/client.js") {
      response.writeHead(200, { "Content-Type": "text/javascript; charset=utf-8" }).end(bundle);
    } else {
      response.writeHead(404).end();
    }
  });
  await new Promise<void>((done) => server.listen(0, "127.0.0.1", done));
  const { port } = server.address() as AddressInfo;
  const origin = `http://127.0.0.1:${port}`;
  return {
    url: origin + "/",
    origin,
    close: () =>
      new Promise<void>((done) => {
        server.closeAllConnections();
        server.close(() => done());
      }),
  };
}
