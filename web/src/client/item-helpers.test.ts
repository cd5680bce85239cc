import { afterEach, describe, expect, it, vi } from "vitest";
import { configuredBaseUrl, resolveBaseUrl } from "./config";
import { displayKey, imageFileName, similarityPercent } from "./item-helpers";
import { createMemoryApi } from "./memory-api";

describe("displayKey", () => {
  it.each([
    [{ snapshot_id: "snap-1", memory_id: "mem-1" }, 4, "snap-1"],
    [{ memory_id: "mem-1" }, 4, "mem-1"],
    [{ snapshot_id: "", memory_id: "mem-1" }, 4, "mem-1"],
    [{}, 0, "0"],
    [{ snapshot_id: null, memory_id: null }, 12, "12"],
  ])("%j at %i is %s", (item, position, key) => {
    expect(displayKey(item, position)).toBe(key);
  });
});

describe("imageFileName", () => {
  it.each([
    ["/var/memory/shots/snap-1.png", "snap-1.png"],
    ["snap-1.png", "snap-1.png"],
    ["shots/", ""],
    ["C:\\shots\\snap-1.png", "C:\\shots\\snap-1.png"],
    ["a\\b/c.png", "c.png"],
    ["", ""],
    [undefined, ""],
  ])("%j gives %j", (path, name) => {
    expect(imageFileName(path)).toBe(name);
  });
});

describe("similarityPercent", () => {
  it.each<[number, number | undefined, string]>([
    [0.5, undefined, "50"],
    [0.845, undefined, "85"], // the double-precision product is exactly 84.5
    [0.8449, undefined, "84"],
    [0.125, undefined, "13"],
    [0, undefined, "0"],
    [1, undefined, "100"],
    [0.8234, 1, "82.3"],
    [0.5, 1, "50.0"],
    [0.12345, 1, "12.3"],
  ])("%f with %s decimals reads %s", (similarity, decimals, text) => {
    expect(similarityPercent(similarity, decimals)).toBe(text);
  });
});

describe("baseUrl", () => {
  afterEach(() => {
    vi.unstubAllEnvs();
  });

  it.each([
    [undefined, "http://127.0.0.1:8000"],
    ["", "http://127.0.0.1:8000"],
    ["  ", "http://127.0.0.1:8000"],
    ["http://192.168.1.20:9000", "http://192.168.1.20:9000"],
  ])("the setting %j gives %s", (setting, baseUrl) => {
    expect(resolveBaseUrl(setting)).toBe(baseUrl);
  });

  it("comes from NEXT_PUBLIC_TAVREN_API_URL", () => {
    vi.stubEnv("NEXT_PUBLIC_TAVREN_API_URL", "http://memory.local:9000");
    expect(configuredBaseUrl()).toBe("http://memory.local:9000");
    expect(createMemoryApi().baseUrl).toBe("http://memory.local:9000");
    vi.stubEnv("NEXT_PUBLIC_TAVREN_API_URL", "");
    expect(createMemoryApi().baseUrl).toBe("http://127.0.0.1:8000");
  });
});
