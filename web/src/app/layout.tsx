import type { ReactNode } from "react";
import { AppShell } from "../components/shell/AppShell";
import { TitleBar } from "../components/shell/TitleBar";
import { useWhenIdle } from "../lib/hooks/useWhenIdle";
import { ThemeProvider } from "../lib/theme/ThemeProvider";
import { preloadIdleModules } from "../lib/idle-preloads";
import { prefetchNotesEditor } from "../views/detail/DetailNotesSlot";

/**
 * Every document's frame. The page region is `relative` so pages can pin their
 * bottom docks to it, and it clips, so pages scroll inside themselves.
 */
export function RootLayout({ children }: { children: ReactNode }) {
  // Preloaded when idle, so that a click waits for no code: the other pages' (home's "Jump Back
  // In" opens its moment on the memories page), and the notes editor that opening a memory
  // needs, the heaviest code there is. Preloaded rather than imported, since run they would
  // hold their memory in every idle window; but the editor is also run once the window is in
  // use, so the first memory opened shows its notes at once (see DetailNotesSlot), and a
  // window nobody has touched yet does not hold it.
  useWhenIdle(preloadIdleModules);
  useWhenIdle(prefetchNotesEditor, { afterFirstUse: true });
  return (
    <ThemeProvider>
      <TitleBar />
      <AppShell />
      <main className="relative min-h-0 flex-1 overflow-hidden">{children}</main>
    </ThemeProvider>
  );
}
