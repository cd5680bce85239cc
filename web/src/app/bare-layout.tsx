import type { ReactNode } from "react";
import { ThemeProvider } from "../lib/theme/ThemeProvider";

/** The frame of a bare document: the theme, and the page alone, without title bar or header. */
export function BareLayout({ children }: { children: ReactNode }) {
  return (
    <ThemeProvider>
      <main className="relative min-h-0 flex-1 overflow-hidden">{children}</main>
    </ThemeProvider>
  );
}
