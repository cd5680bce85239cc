import type { ReactNode } from "react";
import { AppShell } from "../components/shell/AppShell";
import { TitleBar } from "../components/shell/TitleBar";
import { useWhenIdle } from "../lib/hooks/useWhenIdle";
import { ThemeProvider } from "../lib/theme/ThemeProvider";
import { prefetchNotesEditor } from "../views/detail/DetailNotesSlot";

/**
 * Every document's frame. The page region is `relative` so pages can pin their
 * bottom docks to it, and it clips, so pages scroll inside themselves.
 */
export function RootLayout({ children }: { children: ReactNode }) {
  // Opening a memory needs the notes editor, the heaviest code there is: fetched when idle.
  useWhenIdle(prefetchNotesEditor);
  return (
    <ThemeProvider>
      <TitleBar />
      <AppShell />
      <main className="relative min-h-0 flex-1 overflow-hidden">{children}</main>
    </ThemeProvider>
  );
}
