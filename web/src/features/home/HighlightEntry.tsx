import type { Snapshot } from "../../client";
import { highlightDate } from "./entry-text";
import { shownBullets } from "./ranges";

export function HighlightEntry({ snapshot }: { snapshot: Snapshot }) {
  const bullets = shownBullets(snapshot);
  return (
    <article className="wrap-break-word">
      <header className="flex items-baseline gap-3 text-xs text-muted-foreground">
        <time
          className="shrink-0 tracking-wide whitespace-nowrap uppercase"
          dateTime={snapshot.timestamp}
        >
          {highlightDate(snapshot.timestamp)}
        </time>
        {snapshot.app && <span className="min-w-0">{snapshot.app}</span>}
      </header>
      <div className="mt-3 border-l-2 border-primary/30 py-1 pl-6">
        {snapshot.title && <h3 className="mb-2 font-medium">{snapshot.title}</h3>}
        {snapshot.summary && (
          <p className="text-sm leading-relaxed text-muted-foreground">{snapshot.summary}</p>
        )}
        {bullets.length > 0 && (
          <ul className="mt-3 flex flex-col gap-1.5 text-sm text-muted-foreground">
            {bullets.map((bullet, index) => (
              <li key={index} className="flex gap-2">
                <span aria-hidden className="shrink-0 text-primary/50">
                  •
                </span>
                <span className="min-w-0">{bullet}</span>
              </li>
            ))}
          </ul>
        )}
      </div>
    </article>
  );
}
