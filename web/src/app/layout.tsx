import type { ReactNode } from "react";
import { AppShell } from "../components/shell/AppShell";
import { TitleBar } from "../components/shell/TitleBar";
import { ThemeProvider } from "../lib/theme/ThemeProvider";

/**
 * Every document's frame. The page region is `relative` so pages can pin their
 * bottom docks to it, and it clips, so pages scroll inside themselves.
 */
export function RootLayout({ children }: { children: ReactNode }) {
  return (
    <ThemeProvider>
      <TitleBar />
      <AppShell />
      <main className="relative min-h-0 flex-1 overflow-hidden">{children}</main>
    </ThemeProvider>
  );
}
