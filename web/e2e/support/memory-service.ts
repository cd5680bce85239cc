// A memory service on loopback for the client flows: the sample service `memoryd` when the
// build made one ($TAVREN_MEMORYD), otherwise a small stand-in that answers the same endpoints
// and CORS rules and records the preflights it was asked.
import { spawn, type ChildProcess } from "node:child_process";
import { createServer, type IncomingMessage, type ServerResponse } from "node:http";
import type { AddressInfo } from "node:net";
import { waitLimitMs } from "../../tests/limits";

export interface MemoryService {
  /** For example "http://127.0.0.1:41235". */
  readonly origin: string;
  readonly kind: "memoryd" | "stand-in";
  /** Preflights the stand-in answered; memoryd does not tell. */
  readonly preflights: Preflight[];
  close(): Promise<void>;
}

export interface Preflight {
  path: string;
  origin: string | undefined;
  method: string | undefined;
  headers: string | undefined;
}

export function startMemoryService(): Promise<MemoryService> {
  const binary = process.env.TAVREN_MEMORYD;
  return binary ? startMemoryd(binary) : startStandIn();
}

export async function freePort(): Promise<number> {
  const probe = createServer();
  await new Promise<void>((done) => probe.listen(0, "127.0.0.1", done));
  const { port } = probe.address() as AddressInfo;
  await new Promise((done) => probe.close(done));
  return port;
}

/**
 * The sample service with its demo data on a port of its own choosing (`--port 0`: no race
 * with another test for a free port), ready once its ready line names the address.
 */
export async function startMemoryd(binary: string): Promise<MemoryService> {
  const child = spawn(binary, ["--demo", "--port", "0"], {
    stdio: ["ignore", "pipe", "pipe"],
  });
  const origin = await new Promise<string>((ready, fail) => {
    let output = "";
    const timer = setTimeout(
      () => fail(new Error(`memoryd did not listen:\n${output}`)),
      waitLimitMs,
    );
    const watch = (chunk: Buffer) => {
      output += chunk.toString();
      const address = output.match(/listening on (http:\/\/[\w.:[\]]+)/i);
      if (address) {
        clearTimeout(timer);
        ready(address[1]!);
      }
    };
    child.stdout.on("data", watch);
    child.stderr.on("data", watch);
    child.once("exit", (code) => {
      clearTimeout(timer);
      fail(new Error(`memoryd exited with ${code}:\n${output}`));
    });
  });
  // Later output is not read; keep the pipes from filling up.
  child.stdout.resume();
  child.stderr.resume();
  return {
    origin,
    kind: "memoryd",
    preflights: [],
    close: () => stop(child),
  };
}

function stop(child: ChildProcess): Promise<void> {
  if (child.exitCode !== null || child.signalCode !== null) return Promise.resolve();
  return new Promise((done) => {
    child.once("exit", () => done());
    child.kill("SIGTERM");
  });
}

/** The app's own origin and loopback pages, as memoryd allows them. */
function allowedOrigin(origin: string | undefined): boolean {
  if (!origin) return false;
  if (origin === "tavren://localhost") return true;
  return /^http:\/\/(127\.0\.0\.1|localhost|\[::1\])(:\d+)?$/.test(origin);
}

// One episode of two snapshots; the second has a neighbour.
const shots = [
  {
    memory_id: "mem-1",
    snapshot_id: "snap-1",
    episode_id: "ep-1",
    timestamp: "2024-01-15T15:05:00Z",
    title: "Reading about spaced repetition",
    summary: "Notes on review intervals.",
    app: "Firefox",
    url: "https://learn.example/spaced",
    similarity: 0.82,
    image_path: "/var/lib/memoryd/images/snap-1.png",
  },
  {
    memory_id: "mem-2",
    snapshot_id: "snap-2",
    episode_id: "ep-1",
    timestamp: "2024-01-15T15:09:00Z",
    title: "Flashcards deck",
    app: "Anki",
    similarity: 0.64,
    image_path: "/var/lib/memoryd/images/snap-2.png",
  },
];

// A 1 x 1 PNG.
const png = Buffer.from(
  "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==",
  "base64",
);

function answer(path: string, query: URLSearchParams): [number, unknown] | Buffer {
  if (path === "/health") return [200, { status: "healthy" }];
  if (path === "/search") {
    const hits = query.get("q")?.startsWith("goal:") ? shots : [];
    return [200, { results: hits, total: hits.length }];
  }
  if (path === "/search/similar") {
    const others = shots.filter((shot) => shot.snapshot_id !== query.get("snapshot_id"));
    return [200, { similar: others }];
  }
  if (path === "/episodes/ep-1") return [200, { episode_id: "ep-1", snapshots: shots }];
  const snapshot = shots.find((shot) => path === `/snapshots/${shot.snapshot_id}`);
  if (snapshot) return [200, snapshot];
  if (/^\/images\/snap-[12]\.png$/.test(path)) return png;
  if (path.startsWith("/snapshots/")) return [404, { detail: "Snapshot not found" }];
  return [404, { detail: "Not Found" }];
}

async function startStandIn(): Promise<MemoryService> {
  const preflights: Preflight[] = [];
  const server = createServer((request: IncomingMessage, response: ServerResponse) => {
    const url = new URL(request.url ?? "/", "http://service");
    const origin = request.headers.origin;
    if (allowedOrigin(origin)) {
      response.setHeader("Access-Control-Allow-Origin", origin!);
      response.setHeader("Vary", "Origin");
    }
    if (request.method === "OPTIONS") {
      preflights.push({
        path: url.pathname,
        origin,
        method: request.headers["access-control-request-method"],
        headers: request.headers["access-control-request-headers"],
      });
      if (allowedOrigin(origin)) {
        response.setHeader("Access-Control-Allow-Methods", "GET");
        response.setHeader("Access-Control-Allow-Headers", "Content-Type");
      }
      response.writeHead(204).end();
      return;
    }
    const result = answer(url.pathname, url.searchParams);
    if (Buffer.isBuffer(result)) {
      response.writeHead(200, { "Content-Type": "image/png" }).end(result);
      return;
    }
    const [status, body] = result;
    response.writeHead(status, { "Content-Type": "application/json" }).end(JSON.stringify(body));
  });
  await new Promise<void>((done) => server.listen(0, "127.0.0.1", done));
  const { port } = server.address() as AddressInfo;
  return {
    origin: `http://127.0.0.1:${port}`,
    kind: "stand-in",
    preflights,
    close: () =>
      new Promise<void>((done) => {
        server.closeAllConnections();
        server.close(() => done());
      }),
  };
}
