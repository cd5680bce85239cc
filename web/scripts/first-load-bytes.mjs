// Prints what one document loads until its page is drawn, in Brotli bytes (quality 11, as the
// host embeds them): HTML, JS and CSS, and the preloaded fonts apart. Measured in Chromium, so
// lazily loaded chunks count once the page has asked for them.
//
//   node scripts/first-load-bytes.mjs [dist] [route] [selector that shows the page is drawn]
//   node scripts/first-load-bytes.mjs ../build/default/web/dist /quick-capture 'input'
import { execSync } from "node:child_process";
import { readFile, stat } from "node:fs/promises";
import { createServer } from "node:http";
import { extname, join, resolve } from "node:path";
import { brotliCompressSync, constants } from "node:zlib";
import { chromium } from "playwright-core";

const [dist = "dist", route = "/quick-capture", drawn = "input"] = process.argv.slice(2);
const root = resolve(dist);
const types = { ".html": "text/html", ".js": "text/javascript", ".css": "text/css" };

const exists = (path) =>
  stat(path).then(
    (info) => info.isFile(),
    () => false,
  );
const server = createServer(async (request, response) => {
  const path = new URL(request.url, "http://site").pathname.slice(1);
  for (const candidate of [path, `${path}.html`, "index.html"]) {
    const file = join(root, candidate);
    if (candidate && (await exists(file))) {
      const type = types[extname(file)] ?? "application/octet-stream";
      return response.writeHead(200, { "content-type": type }).end(await readFile(file));
    }
  }
  response.writeHead(404).end();
});
await new Promise((done) => server.listen(0, "127.0.0.1", done));
const origin = `http://127.0.0.1:${server.address().port}`;

const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM ?? execSync("command -v chromium").toString().trim(),
  args: ["--headless"],
});
const page = await browser.newPage();
const loaded = [];
page.on("requestfinished", (request) => {
  const url = new URL(request.url());
  if (url.origin === origin) loaded.push(url.pathname);
});
await page.goto(origin + route);
await page.locator(drawn).first().waitFor();
await page.waitForLoadState("networkidle");
await browser.close();
server.close();

const brotli = (bytes) =>
  brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length;
const rows = [];
for (const path of new Set(loaded)) {
  const file = (await exists(join(root, path.slice(1)))) ? path.slice(1) : `${path.slice(1)}.html`;
  const bytes = await readFile(join(root, file));
  rows.push({ file, raw: bytes.length, brotli: brotli(bytes), font: file.endsWith(".woff2") });
}
const sum = (list, key) => list.reduce((total, row) => total + row[key], 0);
for (const row of rows) console.log(`${String(row.brotli).padStart(7)}  ${row.file}`);
const code = rows.filter((row) => !row.font && !row.file.endsWith(".ico"));
const fonts = rows.filter((row) => row.font);
console.log(`HTML + JS + CSS: ${sum(code, "brotli")} B Brotli (${sum(code, "raw")} B raw)`);
console.log(`fonts: ${sum(fonts, "brotli")} B Brotli (${fonts.length} files)`);
console.log(`first load: ${sum(code, "brotli") + sum(fonts, "brotli")} B Brotli, fonts included`);
