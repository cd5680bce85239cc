import type { ReactNode } from "react";
import { AppShell } from "../components/shell/AppShell";
import { TitleBar } from "../components/shell/TitleBar";
import { useWhenIdle } from "../lib/hooks/useWhenIdle";
import { ThemeProvider } from "../lib/theme/ThemeProvider";
import { prefetchNotesEditor } from "../views/detail/DetailNotesSlot";
import { prefetchViews } from "./routes";

const prefetchShellViews = () => prefetchViews("shell");

/**
 * Every document's frame. The page region is `relative` so pages can pin their
 * bottom docks to it, and it clips, so pages scroll inside themselves.
 */
export function RootLayout({ children }: { children: ReactNode }) {
  // Fetched when idle, so that a click waits for no code: the other pages' (home's "Jump Back
  // In" opens its moment on the memories page), and the notes editor that opening a memory
  // needs, the heaviest code there is.
  useWhenIdle(prefetchShellViews);
  useWhenIdle(prefetchNotesEditor);
  return (
    <ThemeProvider>
      <TitleBar />
      <AppShell />
      <main className="relative min-h-0 flex-1 overflow-hidden">{children}</main>
    </ThemeProvider>
  );
}
