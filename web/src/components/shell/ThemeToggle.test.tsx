import { act, render, screen } from "@testing-library/react";
import { createRoot } from "react-dom/client";
import { describe, expect, it, vi } from "vitest";
import { ThemeToggle } from "./ThemeToggle";
import { setHostBridge } from "../../host";
import { installRecordingBridge } from "../../host/testing";
import { ThemeProvider } from "../../lib/theme/ThemeProvider";
import { useTheme } from "../../lib/theme/useTheme";

type SystemScheme = "dark" | "light" | "none";

function stubSystemScheme(scheme: SystemScheme) {
  vi.stubGlobal("matchMedia", (query: string) => ({
    matches: query === `(prefers-color-scheme: ${scheme})`,
    media: query,
    addEventListener: () => {},
    removeEventListener: () => {},
  }));
}

function ThemeProbe() {
  const { theme, mounted } = useTheme();
  return <output aria-label="theme">{mounted ? theme : "not mounted"}</output>;
}

function renderShell() {
  return render(
    <ThemeProvider>
      <ThemeProbe />
      <ThemeToggle />
    </ThemeProvider>,
  );
}

const shownTheme = () => screen.getByLabelText("theme").textContent;
const darkSwitch = () => document.documentElement.classList.contains("dark");
const toggleGlyph = () =>
  screen.getByRole("button", { name: "Toggle theme" }).querySelector("svg")?.classList;

describe("ThemeProvider", () => {
  it.each<[stored: string | null, system: SystemScheme, theme: string, afterToggle: string]>([
    ["dark", "light", "dark", "light"],
    ["light", "dark", "light", "dark"],
    ["blue", "dark", "blue", "dark"],
    [null, "dark", "dark", "light"],
    [null, "light", "light", "dark"],
    // The provider only asks whether light is preferred; no answer keeps dark.
    [null, "none", "dark", "light"],
    // An empty stored text counts as nothing stored.
    ["", "light", "light", "dark"],
  ])(
    "stored %j on a system preferring %s shows %j, then %j after one toggle",
    (stored, system, theme, afterToggle) => {
      if (stored !== null) window.localStorage.setItem("theme", stored);
      stubSystemScheme(system);
      renderShell();

      expect(shownTheme()).toBe(theme);
      expect(darkSwitch()).toBe(theme === "dark");
      expect(window.localStorage.getItem("theme")).toBe(theme);
      expect(toggleGlyph()).toContain(theme === "dark" ? "lucide-sun" : "lucide-moon");

      act(() => screen.getByRole("button", { name: "Toggle theme" }).click());

      expect(shownTheme()).toBe(afterToggle);
      expect(darkSwitch()).toBe(afterToggle === "dark");
      expect(window.localStorage.getItem("theme")).toBe(afterToggle);
    },
  );

  it("draws first as dark and not mounted, with an empty toggle box", () => {
    window.localStorage.setItem("theme", "light");
    stubSystemScheme("light");
    // A root draws at once and runs its effects in a later task (src/entries/preact-client.ts):
    // what it holds right after drawing is what the first frame shows.
    const box = document.createElement("div");
    const root = createRoot(box);
    root.render(
      <ThemeProvider>
        <ThemeProbe />
        <ThemeToggle />
      </ThemeProvider>,
    );
    const html = box.innerHTML;
    root.unmount();
    expect(html).toContain("not mounted");
    expect(html).not.toContain("<svg");
    expect(window.localStorage.getItem("theme")).toBe("light");
  });

  it("keeps working when storage refuses access", () => {
    stubSystemScheme("light");
    vi.spyOn(Storage.prototype, "getItem").mockImplementation(() => {
      throw new DOMException("denied", "SecurityError");
    });
    vi.spyOn(Storage.prototype, "setItem").mockImplementation(() => {
      throw new DOMException("full", "QuotaExceededError");
    });
    renderShell();
    expect(shownTheme()).toBe("light");
    act(() => screen.getByRole("button", { name: "Toggle theme" }).click());
    expect(shownTheme()).toBe("dark");
    expect(darkSwitch()).toBe(true);
  });
});

describe("useTheme", () => {
  it("fails outside a ThemeProvider", () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    expect(() => render(<ThemeProbe />)).toThrow("useTheme must be used within a ThemeProvider");
  });

  it("tells the host the resolved theme, and every change of it", async () => {
    stubSystemScheme("light");
    localStorage.removeItem("theme");
    const host = installRecordingBridge();
    try {
      renderShell();
      await act(async () => {});
      expect(host.callsOf("set_theme")).toEqual([{ theme: "light" }]);
      await act(async () => screen.getByRole("button", { name: "Toggle theme" }).click());
      expect(host.callsOf("set_theme")).toEqual([{ theme: "light" }, { theme: "dark" }]);
    } finally {
      setHostBridge(null);
    }
  });

  // A window made ahead of need (the quick-capture card) asks nothing before it shows.
  it("tells the host only once a hidden document shows", async () => {
    stubSystemScheme("light");
    localStorage.removeItem("theme");
    let visibility: DocumentVisibilityState = "hidden";
    Object.defineProperty(document, "visibilityState", {
      configurable: true,
      get: () => visibility,
    });
    const host = installRecordingBridge();
    try {
      renderShell();
      await act(async () => {});
      expect(shownTheme()).toBe("light");
      expect(host.calls).toEqual([]);
      visibility = "visible";
      await act(async () => document.dispatchEvent(new Event("visibilitychange")));
      await act(async () => document.dispatchEvent(new Event("visibilitychange")));
      expect(host.callsOf("set_theme")).toEqual([{ theme: "light" }]);
    } finally {
      setHostBridge(null);
      delete (document as { visibilityState?: DocumentVisibilityState }).visibilityState;
    }
  });
});
