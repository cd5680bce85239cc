// Records which lock file the installed node_modules came from, so the build
// can skip `npm ci` when nothing changed, whichever build tree or script ran it.
import { createHash } from "node:crypto";
import { existsSync, readFileSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

const web = join(dirname(fileURLToPath(import.meta.url)), "..");
const lock = join(web, "package-lock.json");
if (existsSync(lock)) {
  const digest = createHash("sha256").update(readFileSync(lock)).digest("hex");
  writeFileSync(join(web, "node_modules", ".tavren-lock-sha256"), `${digest}\n`);
}
