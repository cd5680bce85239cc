import type { ReactNode } from "react";
import { AppShell } from "../components/shell/AppShell";
import { TitleBar } from "../components/shell/TitleBar";
import { useWhenIdle } from "../lib/hooks/useWhenIdle";
import { ThemeProvider } from "../lib/theme/ThemeProvider";
import { preloadIdleModules } from "../lib/idle-preloads";

/**
 * Every document's frame. The page region is `relative` so pages can pin their
 * bottom docks to it, and it clips, so pages scroll inside themselves.
 */
export function RootLayout({ children }: { children: ReactNode }) {
  // Preloaded when idle, so that a click waits for no code: the other pages' (home's "Jump Back
  // In" opens its moment on the memories page), and the notes editor that opening a memory
  // needs, the heaviest code there is. Preloaded rather than imported: run, they would hold
  // their memory in every idle window.
  useWhenIdle(preloadIdleModules);
  return (
    <ThemeProvider>
      <TitleBar />
      <AppShell />
      <main className="relative min-h-0 flex-1 overflow-hidden">{children}</main>
    </ThemeProvider>
  );
}
