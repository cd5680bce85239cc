import { useCallback, useEffect, useMemo, useState, type ReactNode } from "react";
import { hostUnavailable, invoke } from "../../host";
import { ThemeContext, type ThemeValue } from "./theme-context";
import { readStoredTheme, setDarkSwitch, storeTheme, systemPrefersLight } from "./theme-storage";

export function ThemeProvider({ children }: { children: ReactNode }) {
  // The first drawing leaves the dark switch as the pre-paint script set it.
  const [theme, setTheme] = useState("dark");
  const [mounted, setMounted] = useState(false);

  useEffect(() => {
    setMounted(true);
    const stored = readStoredTheme();
    if (stored) setTheme(stored);
    else if (systemPrefersLight()) setTheme("light");
  }, []);

  // Runs once with the resolved theme right after mounting, then on each change.
  useEffect(() => {
    if (!mounted) return;
    setDarkSwitch(theme === "dark");
    storeTheme(theme);
    return whenShown(() => tellHost(theme));
  }, [theme, mounted]);

  const toggleTheme = useCallback(
    () => setTheme((current) => (current === "dark" ? "light" : "dark")),
    [],
  );

  const value = useMemo<ThemeValue>(
    () => ({ theme, mounted, toggleTheme }),
    [theme, mounted, toggleTheme],
  );
  return <ThemeContext value={value}>{children}</ThemeContext>;
}

/**
 * Runs `run` now in a document that shows, or once a hidden one first shows: a window made
 * ahead of need (the quick-capture card) asks nothing of the host before anyone sees it.
 * Hands back what calls it off.
 */
function whenShown(run: () => void): () => void {
  if (document.visibilityState === "visible") {
    run();
    return () => {};
  }
  const onVisibilityChange = () => {
    if (document.visibilityState !== "visible") return;
    document.removeEventListener("visibilitychange", onVisibilityChange);
    run();
  };
  document.addEventListener("visibilitychange", onVisibilityChange);
  return () => document.removeEventListener("visibilitychange", onVisibilityChange);
}

/**
 * The host paints the main window in the page's background before the page paints, so a dark
 * start shows no light frame; it learns the theme from here. A page outside the host (a plain
 * browser) has no one to tell.
 */
function tellHost(theme: string): void {
  if (theme !== "dark" && theme !== "light") return;
  invoke("set_theme", { theme }).catch((error: unknown) => {
    if (error !== hostUnavailable) console.error("Failed to tell the host the theme:", error);
  });
}
