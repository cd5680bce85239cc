import { useId, type ReactNode } from "react";

/** One titled part of the settings panel. */
export function SettingsSection({ title, children }: { title: string; children: ReactNode }) {
  const id = useId();
  return (
    <section
      aria-labelledby={id}
      className="border-t border-border pt-3 first-of-type:border-t-0 first-of-type:pt-0"
    >
      <h3 id={id} className="mb-2 text-xs font-medium text-foreground">
        {title}
      </h3>
      {children}
    </section>
  );
}
