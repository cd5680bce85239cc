import type { ReactNode } from "react";

export function RootLayout({ children }: { children: ReactNode }) {
  return <main className="relative min-h-0 flex-1 overflow-hidden">{children}</main>;
}
