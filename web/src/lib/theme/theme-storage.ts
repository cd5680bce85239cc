// The stored choice and the dark switch. Storage can be unavailable (private
// modes, quota): the theme then simply is not remembered.
const key = "theme";

export function readStoredTheme(): string | null {
  try {
    return window.localStorage.getItem(key);
  } catch {
    return null;
  }
}

export function storeTheme(theme: string): void {
  try {
    window.localStorage.setItem(key, theme);
  } catch {
    // Not remembered across restarts; the current page still shows it.
  }
}

export function systemPrefersLight(): boolean {
  return window.matchMedia("(prefers-color-scheme: light)").matches;
}

export function setDarkSwitch(on: boolean): void {
  document.documentElement.classList.toggle("dark", on);
}
