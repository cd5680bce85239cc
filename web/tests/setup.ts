import "@testing-library/jest-dom/vitest";
import { cleanup, configure } from "@testing-library/react";
import { afterEach } from "vitest";
import { waitLimitMs } from "./limits";

// findBy* and waitFor wait as long as the suite's limit allows, not their own second: a page
// walk waits for what it needs, however busy the machine is.
configure({ asyncUtilTimeout: waitLimitMs });

afterEach(() => {
  // The build's own tests run in node, without a document.
  if (typeof window === "undefined") return;
  cleanup();
  window.localStorage.clear();
  document.documentElement.className = "";
});
