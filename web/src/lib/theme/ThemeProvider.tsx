import { useCallback, useEffect, useMemo, useState, type ReactNode } from "react";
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
