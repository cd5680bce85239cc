import type { ReactNode } from "react";

export function HomeSection({ title, children }: { title: string; children: ReactNode }) {
  return (
    <section aria-label={title}>
      <h2 className="mb-8 text-2xl font-semibold">{title}</h2>
      {children}
    </section>
  );
}
