import { useRef } from "react";
import { PriorityCard } from "./PriorityCard";
import { PRIORITIES } from "./priorities";
import { useEdgeFades } from "./use-edge-fades";

/** The four priorities in a sideways row; fades mark the ends that have more beyond them. */
export function PriorityBar({ onPrioritySearch }: { onPrioritySearch: (id: string) => void }) {
  const row = useRef<HTMLDivElement>(null);
  const [fades, updateFades] = useEdgeFades(row);
  return (
    <div className="relative w-full">
      <div
        ref={row}
        role="group"
        aria-label="Priorities"
        onScroll={updateFades}
        className="scrollbar-hidden flex gap-3 overflow-x-auto"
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
