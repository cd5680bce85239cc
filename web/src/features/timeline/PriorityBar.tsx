import { useRef } from "react";
import { PriorityCard } from "./PriorityCard";
import { PRIORITIES } from "./priorities";
import { useEdgeFades } from "./use-edge-fades";

/** The four priorities in a sideways row; fades mark the ends that have more beyond them. */
export function PriorityBar({ onPrioritySearch }: { onPrioritySearch: (id: string) => void }) {
  const row = useRef<HTMLDivElement>(null);
  const [fades, updateFades] = useEdgeFades(row);
  return (
    // The row scrolls, so it clips: 4 px of room inside it (given back outside) keep a chip's
    // focus ring whole; the fades cover that room too, so nothing shows unfaded beyond them.
    <div className="relative -m-1">
      <div
        ref={row}
        role="group"
        aria-label="Priorities"
        onScroll={updateFades}
        className="scrollbar-hidden flex gap-3 overflow-x-auto p-1"
      >
        {PRIORITIES.map((priority) => (
          <PriorityCard key={priority.id} priority={priority} onSearch={onPrioritySearch} />
        ))}
      </div>
      {fades.left && (
        <div
          aria-hidden
          data-fade="left"
          className="pointer-events-none absolute inset-y-0 left-0 z-10 w-8 bg-linear-to-r from-background/80 to-transparent"
        />
      )}
      {fades.right && (
        <div
          aria-hidden
          data-fade="right"
          className="pointer-events-none absolute inset-y-0 right-0 z-10 w-8 bg-linear-to-l from-background/80 to-transparent"
        />
      )}
    </div>
  );
}
