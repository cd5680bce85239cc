import { describe, expect, it } from "vitest";
import { linkableAddress } from "./safe-link";

describe("which addresses become links", () => {
  it.each([
    ["https://example.com/page?q=1", "https://example.com/page?q=1"],
    ["http://127.0.0.1:8000/", "http://127.0.0.1:8000/"],
    ["HTTPS://Example.com", "https://example.com/"],
    ["  https://example.com", "https://example.com/"],
    ["mailto:me@example.com", "mailto:me@example.com"],
    ["tel:+15551234", "tel:+15551234"],
  ])("%j links to %j", (address, href) => {
    expect(linkableAddress(address)).toBe(href);
  });

  it.each([
    "javascript:alert(1)",
    "JavaScript:alert(1)",
    " javascript:alert(1)",
    "java\tscript:alert(1)",
    "file:///etc/passwd",
    "data:text/html,<script>alert(1)</script>",
    "vbscript:msgbox",
    "tavren://localhost/home",
    "example.com/no-scheme",
    "//example.com",
    "",
  ])("%j stays plain text", (address) => {
    expect(linkableAddress(address)).toBeNull();
  });
});
